#pragma once
// The player's data folder and whole-file reads and writes in it.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class FileState {
  Absent,      ///< No such file.
  Read,        ///< Read whole.
  Unreadable,  ///< There, but it could not be read.
};

struct FileReadResult {
  FileState state = FileState::Absent;
  std::string bytes;
  std::string error;  ///< Why it could not be read, naming the file.
};

/// Reads a whole file, telling a missing file from one that cannot be read.
FileReadResult ReadWholeFile(const std::filesystem::path& path);

/// Where preferences, analytics and configuration live: $XDG_DATA_HOME/fallwise, by default
/// ~/.local/share/fallwise, or a folder given at start (the --data-dir option). Every file is replaced whole
/// through AtomicFile. If the folder cannot be written, that is reported once and writes fail softly.
class DataFolder {
 public:
  static constexpr std::string_view kAppFolder = "fallwise";

  /// The folder from the environment, ignoring any override.
  static std::filesystem::path DefaultPath();
  static const std::filesystem::path& Path();
  /// Uses `folder` from now on; an empty path goes back to the default.
  static void SetPath(std::filesystem::path folder);
  static std::filesystem::path FilePath(std::string_view name);

  static FileReadResult Read(std::string_view name);
  /// Replaces the file `name`, creating the folder if needed. The first failure for this folder is logged as
  /// an error; later ones are quiet. Returns whether the file was written.
  static bool Write(std::string_view name, std::string_view bytes);
  /// Renames `name` to `newName` within the folder, replacing any file there. Returns whether it moved.
  static bool Rename(std::string_view name, std::string_view newName);

  /// Makes this process the folder's one user for as long as it runs (a lock the system drops when the process
  /// ends, however it ends), then deletes the temporary files of writes that a killed process left unfinished.
  /// False when another process holds the folder, with `error` naming the folder; a folder that cannot be
  /// written is no obstacle here (its first write reports it).
  static bool Claim(std::string& error);
  static constexpr std::string_view kLockName = ".lock";
};

}  // namespace engine
