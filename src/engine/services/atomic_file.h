#pragma once
// Replacing a file whole: a reader sees the old content or the new, never a mix or a stub.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The steps of a write, in order; a test can make any one of them fail.
enum class AtomicFileStep { Open, Write, Sync, Rename, SyncFolder };

struct AtomicFileResult {
  bool ok = true;
  std::string error;  ///< What failed and why, naming the file; empty when ok.

  explicit operator bool() const { return ok; }
};

class AtomicFile {
 public:
  /// Writes `bytes` to a temporary file beside `target`, syncs it, renames it over the target and syncs the
  /// folder. The folder must exist. Until the rename the old file is untouched, and a failure removes the
  /// temporary file; a failure of the last step leaves the new content in place, but not yet durable.
  static AtomicFileResult Write(const std::filesystem::path& target, std::string_view bytes);

  /// For tests: every following Write fails at `step` (after writing half the bytes, for Write), until
  /// cleared with nullopt.
  static void SetFaultForTesting(std::optional<AtomicFileStep> step);
  static std::string_view StepName(AtomicFileStep step);
  /// Whether `name` is that of a temporary file that Write makes beside its target.
  static bool IsTemporaryName(std::string_view name);
};

}  // namespace engine
