#pragma once
// Reading the files that ship with the game in the streaming-assets folder, by paths relative to it.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/io/range_read_stream.h"
#include "foundation/io/stream_text_reader.h"

namespace engine {
class AssetBundle;
class AssetBundleCreateRequest;
}  // namespace engine

namespace foundation {

/// A file asked for by a relative path that names no file.
class StreamingFileNotFound : public std::runtime_error {
 public:
  explicit StreamingFileNotFound(std::string relativePath);
  const std::string& FileName() const { return fileName; }

 private:
  std::string fileName;
};

/// Where a file's bytes are: the real file and the offset of its data in it (0 for a loose file).
struct StreamingFileInfo {
  std::string FullPath;
  int64_t DataOffset = 0;
};

enum class SearchOption { TopDirectoryOnly = 0, AllDirectories = 1 };

/// Maps canonical relative paths onto the real folder. The facade's only back-end.
class LooseStreamingFiles {
 public:
  /// root := the full path of `streamingAssetsPath`, '\' turned into '/', trailing '/' removed.
  static void Initialize(std::string_view streamingAssetsPath);
  /// Empty until Initialize.
  static const std::optional<std::string>& Root();
  static std::optional<StreamingFileInfo> TryGetInfo(std::string_view relativePath);
  static bool DirectoryExists(std::string_view relativePath);
  static std::vector<std::string> GetFiles(std::string_view relativeFolder, std::string_view pattern,
                                           SearchOption option);
  static std::string ReadAllBytes(std::string_view relativePath);
  static std::unique_ptr<RangeReadStream> OpenRead(std::string_view relativePath);
};

/// The facade every caller uses. Errors are thrown, never logged: std::invalid_argument for an empty path,
/// StreamingPathError for a path that leaves the folder or holds an invalid character, StreamingFileNotFound for
/// a missing file.
class StreamingFiles {
 public:
  /// Takes the root from engine::Application::StreamingAssetsPath; may be called again.
  static void Initialize();
  static const std::optional<std::string>& Root() { return LooseStreamingFiles::Root(); }

  /// Only files count: a folder's name gives false.
  static bool FileExists(std::string_view relativePath);
  /// Only folders count.
  static bool DirectoryExists(std::string_view relativePath);
  /// Paths relative to the root, '/'-separated, without a leading '/'. Empty when the root folder does not
  /// exist; a missing sub-folder throws std::filesystem::filesystem_error. An empty pattern matches every name.
  static std::vector<std::string> GetFiles(std::string_view relativeFolder, std::string_view pattern = {},
                                           SearchOption option = SearchOption::TopDirectoryOnly);
  static std::string ReadAllBytes(std::string_view relativePath);
  /// A read-only window over the whole file; disposing it closes the file.
  static std::unique_ptr<RangeReadStream> OpenRead(std::string_view relativePath);
  /// A reader of the file's text as UTF-8, over OpenRead's stream: UTF-8 unless a byte-order mark says UTF-16
  /// (little- or big-endian); the mark itself is not part of the text.
  static std::unique_ptr<StreamTextReader> OpenText(std::string_view relativePath);
  /// The text as OpenText reads it.
  static std::string ReadAllText(std::string_view relativePath);
  /// Lines split at "\n", "\r\n" or "\r"; no empty last line for a final line break.
  static std::vector<std::string> ReadAllLines(std::string_view relativePath);
  /// Loads an asset bundle stored in the folder, from where the file's data starts; null (after the engine's
  /// message) when it cannot be read, or when `crc` is not 0 and differs from the bundle's CRC-32.
  static engine::AssetBundle* LoadAssetBundle(std::string_view relativePath, uint32_t crc);
  /// The same, done by the engine in a later frame. A missing file throws at once.
  static engine::AssetBundleCreateRequest LoadAssetBundleAsync(std::string_view relativePath, uint32_t crc);
  static StreamingFileInfo GetInfoOrThrow(std::string_view relativePath);
  [[noreturn]] static void ThrowFileNotFound(std::string_view relativePath);
};

}  // namespace foundation
