/*
 * Finds the player's data folder, reads and replaces files in it, and holds a lock on it. One
 * FolderState is shared by all of this: Path() resolves the folder on demand and caches it, and
 * the other methods build their paths from that. Claim() belongs before the first write, because
 * it deletes temporary files on the assumption that no write is under way. Failures come back as
 * results, and only the first failed write since the last SetPath() is logged.
 */
#include "engine/services/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"
#include "engine/services/atomic_file.h"

namespace engine {

namespace {

struct FolderState {
  // The override given to SetPath(); empty means the default folder.
  std::filesystem::path chosen;
  std::filesystem::path path;
  bool resolved = false;
  // Set once a write failure has been logged, to keep later ones quiet until SetPath() clears it.
  bool failed = false;
  int lock = -1;  ///< The claimed folder's lock file, open for the process's life.
  std::filesystem::path locked;
};

FolderState& State() {
  static FolderState state;
  return state;
}

// Tries $HOME, then the user's passwd entry, then the system's temporary folder, so there is a
// result even in a bare environment.
std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return std::filesystem::temp_directory_path();
}

void ReportFailure(std::string_view error) {
  FolderState& s = State();
  if (s.failed) return;
  s.failed = true;
  Debug::LogError(
      fmt::format("data folder {} cannot be written ({}): what was saved before stays, but changes to settings "
                  "and progress are not kept while this lasts. Make room or make it writable, or choose another "
                  "folder with --data-dir",
                  s.path.string(), error));
}

}  // namespace

FileReadResult ReadWholeFile(const std::filesystem::path& path) {
  FileReadResult result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return result;  // no such file, or a parent is not a folder
    result.state = FileState::Unreadable;
    result.error = fmt::format("cannot open {}: {}", path.string(), std::strerror(errno));
    return result;
  }
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // A folder can be opened read-only but not read, so it ends up here as Unreadable rather than
    // Absent.
    if (n < 0) {
      result.state = FileState::Unreadable;
      result.error = fmt::format("cannot read {}: {}", path.string(), std::strerror(errno));
      // Drops the part already read, so that a caller does not take a truncated file for a whole
      // one.
      result.bytes.clear();
      ::close(fd);
      return result;
    }
    if (n == 0) break;
    result.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  result.state = FileState::Read;
  return result;
}

std::filesystem::path DataFolder::DefaultPath() {
  // XDG says a relative XDG_DATA_HOME is to be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / kAppFolder;
  return HomeFolder() / ".local" / "share" / kAppFolder;
}

const std::filesystem::path& DataFolder::Path() {
  FolderState& s = State();
  // The environment is consulted once; later changes to it have no effect until SetPath() clears
  // `resolved`. The returned reference is to the cached path itself, so it shows a new folder
  // after the next resolve.
  if (!s.resolved) {
    s.path = s.chosen.empty() ? DefaultPath() : s.chosen;
    s.resolved = true;
  }
  return s.path;
}

void DataFolder::SetPath(std::filesystem::path folder) {
  FolderState& s = State();
  s.chosen = std::move(folder);
  s.resolved = false;
  // A new folder gets its own first failure report. The lock on the old folder stays held until
  // Claim() is called again.
  s.failed = false;
}

std::filesystem::path DataFolder::FilePath(std::string_view name) { return Path() / name; }

FileReadResult DataFolder::Read(std::string_view name) { return ReadWholeFile(FilePath(name)); }

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  std::error_code ec;
  std::filesystem::create_directories(Path(), ec);
  if (ec) {
    ReportFailure(ec.message());
    return false;
  }
  AtomicFileResult result = AtomicFile::Write(FilePath(name), bytes);
  // This includes a failed folder sync, where the new content is already in place: the caller
  // still gets false and may write the same bytes again.
  if (!result) ReportFailure(result.error);
  return result.ok;
}

bool DataFolder::Rename(std::string_view name, std::string_view newName) {
  std::error_code ec;
  std::filesystem::rename(FilePath(name), FilePath(newName), ec);
  return !ec;
}

bool DataFolder::Claim(std::string& error) {
  FolderState& s = State();
  const std::filesystem::path& folder = Path();
  // Needed for a repeated call: flock() on a second descriptor of the same file conflicts with the
  // first, so this process would be refused by its own lock.
  if (s.lock >= 0 && s.locked == folder) return true;
  if (s.lock >= 0) ::close(s.lock);
  // Closing the descriptor released the old folder, so the number must not be kept if claiming the
  // new one fails.
  s.lock = -1;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path lockPath = folder / kLockName;
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only folder can still be locked
  if (fd < 0) return true;  // not even readable: nothing can be written there to spoil
  // LOCK_NB makes a held lock fail at once instead of waiting for the other process to end.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    if (errno != EWOULDBLOCK) return true;
    error = fmt::format(
        "Another copy of Fallwise is running with the data folder {}. Close it first, or choose another folder "
        "with --data-dir.",
        folder.string());
    return false;
  }
  s.lock = fd;
  s.locked = folder;
  // With the folder held, no write is under way in it: every temporary file is a killed writer's leftover.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (AtomicFile::IsTemporaryName(entry.path().filename().string())) std::filesystem::remove(entry.path(), ec);
  }
  return true;
}

}  // namespace engine
