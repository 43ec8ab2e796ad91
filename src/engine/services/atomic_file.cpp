/*
 * Replaces a file by writing a sibling and renaming it into place. Write() runs the steps in order
 * and leaves at the first failure, and Failure() turns the step and its errno into a message. The
 * fault for tests is one static value that Injected() compares with the step at hand, so an
 * injected failure takes the same clean-up path as a real one. IsTemporaryName() recognises the
 * names Write() builds, so the two must change together.
 */
#include "engine/services/atomic_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";  ///< Followed by the writer's process id.
std::optional<AtomicFileStep> fault;

bool Injected(AtomicFileStep step) {
  // With no fault set the optional is empty and differs from every step.
  if (fault != step) return false;
  errno = EIO;
  return true;
}

AtomicFileResult Failure(AtomicFileStep step, const std::filesystem::path& target, int error) {
  return {false, fmt::format("cannot write {}: {} failed: {}{}", target.string(), AtomicFile::StepName(step),
                             std::strerror(error), fault == step ? " (injected)" : "")};
}

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  // An injected write fault stops halfway: of 9 bytes, 4 reach the temporary file before the
  // failure is reported.
  const std::size_t stop = fault == AtomicFileStep::Write ? bytes.size() / 2 : bytes.size();
  while (done < stop) {
    const ssize_t n = ::write(fd, bytes.data() + done, stop - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return !Injected(AtomicFileStep::Write);
}

}  // namespace

std::string_view AtomicFile::StepName(AtomicFileStep step) {
  switch (step) {
    case AtomicFileStep::Open:
      return "open";
    case AtomicFileStep::Write:
      return "write";
    case AtomicFileStep::Sync:
      return "sync";
    case AtomicFileStep::Rename:
      return "rename";
    case AtomicFileStep::SyncFolder:
      return "folder sync";
  }
  return "write";
}

bool AtomicFile::IsTemporaryName(std::string_view name) {
  const size_t mark = name.rfind(kTemporaryMark);
  // "prefs.json.tmp-123" passes, but ".tmp-123" has no target name and "prefs.json.tmp-" has no
  // process id.
  if (mark == std::string_view::npos || mark == 0 || mark + kTemporaryMark.size() == name.size()) return false;
  const std::string_view pid = name.substr(mark + kTemporaryMark.size());
  return pid.find_first_not_of("0123456789") == std::string_view::npos;
}

void AtomicFile::SetFaultForTesting(std::optional<AtomicFileStep> step) { fault = step; }

AtomicFileResult AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes) {
  std::filesystem::path temp = target;
  // The sibling shares the target's folder because rename() cannot move a file across file
  // systems.
  temp += fmt::format("{}{}", kTemporaryMark, ::getpid());
  const int fd =
      Injected(AtomicFileStep::Open) ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Failure(AtomicFileStep::Open, target, errno);

  auto abandon = [&](AtomicFileStep step) {
    // Saved first, since close() and unlink() may overwrite errno.
    const int error = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return Failure(step, target, error);
  };
  if (!WriteAll(fd, bytes)) return abandon(AtomicFileStep::Write);
  // The content must be on disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  if (Injected(AtomicFileStep::Sync) || ::fsync(fd) != 0) return abandon(AtomicFileStep::Sync);
  // This failure does not go through abandon(), which would close the descriptor a second time.
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return Failure(AtomicFileStep::Sync, target, error);
  }
  if (Injected(AtomicFileStep::Rename) || ::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return Failure(AtomicFileStep::Rename, target, error);
  }
  std::filesystem::path folder = target.parent_path();
  // A bare name such as "prefs.json" has no parent path, and open() fails on an empty one.
  if (folder.empty()) folder = ".";
  const int dir =
      Injected(AtomicFileStep::SyncFolder) ? -1 : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return Failure(AtomicFileStep::SyncFolder, target, errno);
  const bool synced = ::fsync(dir) == 0;
  const int error = errno;
  ::close(dir);
  if (!synced) return Failure(AtomicFileStep::SyncFolder, target, error);
  return {};
}

}  // namespace engine
