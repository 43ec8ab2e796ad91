#pragma once
// Pure helpers on paths relative to the streaming-assets folder.
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace foundation {

/// A path that leaves the folder or holds a character no file name may have.
class StreamingPathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class StreamingPathUtil {
 public:
  /// '\' or '/'.
  static bool IsDirectorySeparator(char c) { return c == '\\' || c == '/'; }
  /// A run of trailing separators becomes the last of them: "a//" gives "a/", "a\/" gives "a/".
  static std::string CollapseTrailingSeparators(std::string_view path);
  /// Joins two paths with '/' unless the first ends in a separator; a second path from '/' wins.
  static std::string Combine(std::string_view first, std::string_view second);
  /// The canonical form: starts with '/', '/' between segments, no empty, "." or ".." segment. A trailing
  /// separator is kept, or added when forced. Throws std::invalid_argument for an empty path, and
  /// StreamingPathError for a ".." above the folder or an invalid character. A path wholly in double quotes is
  /// read without them.
  static std::string NormalizeRelativePath(std::string_view path, bool forceTrailingSeparator = false);
  /// False for control characters and " < > | : * ?.
  static bool IsValidCharacter(char c);
  /// A case-insensitive whole-name match for a pattern with '*' (any run) and '?' (any one character).
  static std::regex GlobToRegex(std::string_view pattern);
};

}  // namespace foundation
