/*
 * Text-only work on paths and name patterns; nothing here touches the disk. NormalizeRelativePath
 * is the core: it scans once, builds the canonical path as it goes and uses IsValidCharacter to
 * refuse characters. GlobToRegex serves file listing by turning a wildcard pattern into a regular
 * expression.
 */
#include "foundation/streaming/streaming_path_util.h"

#include <fmt/format.h>

namespace foundation {

std::string StreamingPathUtil::CollapseTrailingSeparators(std::string_view path) {
  if (path.size() <= 1 || !IsDirectorySeparator(path.back()) || !IsDirectorySeparator(path[path.size() - 2]))
    return std::string(path);
  const char last = path.back();
  // For a path of separators only, end reaches 0 and the last separator alone remains: "//" gives
  // "/".
  size_t end = path.size();
  while (end > 0 && IsDirectorySeparator(path[end - 1])) --end;
  return std::string(path.substr(0, end)) + last;
}

std::string StreamingPathUtil::Combine(std::string_view first, std::string_view second) {
  if (second.empty()) return std::string(first);
  // Only '/' makes the second path win; one that starts with '\' is still joined to the first.
  if (first.empty() || second.front() == '/') return std::string(second);
  if (IsDirectorySeparator(first.back())) return std::string(first) + std::string(second);
  return fmt::format("{}/{}", first, second);
}

bool StreamingPathUtil::IsValidCharacter(char c) {
  // Where char is signed, the bytes of non-ASCII UTF-8 text are negative; without the cast they
  // would count as control characters.
  if (static_cast<unsigned char>(c) < 32) return false;
  switch (c) {
    case '"':
    case '<':
    case '>':
    case '|':
    case ':':
    case '*':
    case '?':
      return false;
    default:
      return true;
  }
}

std::string StreamingPathUtil::NormalizeRelativePath(std::string_view path, bool forceTrailingSeparator) {
  if (path.empty()) throw std::invalid_argument("path: a relative path must not be empty");
  std::string out;
  out.reserve(path.size() + 1);
  out.push_back('/');
  std::string_view scan = path;
  // At least three characters are needed, so a bare pair of quotes is not unwrapped and fails as
  // an invalid character.
  if (path.size() >= 3 && path.front() == '"' && path.back() == '"') scan = path.substr(1, path.size() - 2);

  // What the current segment holds so far. Leading dots are only counted, not written, until it is
  // clear whether they are a whole segment or begin a name. Outside kNamed, out therefore ends in
  // '/'. "a/./b/../c" grows as "/a/", "/a/b/", back to "/a/", then "/a/c".
  enum { kStart, kOneDot, kTwoDots, kNamed } state = kStart;
  // One step past the end behaves as a separator.
  for (size_t i = 0; i <= scan.size(); ++i) {
    const bool end = i == scan.size();
    const char c = end ? '/' : scan[i];
    if (!end && c == '.') {
      if (state == kStart)
        state = kOneDot;
      else if (state == kOneDot)
        state = kTwoDots;
      else if (state == kTwoDots) {
        out += "...";
        state = kNamed;
      } else
        out.push_back('.');
      continue;
    }
    if (end || c == '/') {
      if (state == kTwoDots) {
        // Only the leading '/' is left, so there is no segment to drop: "a/../.." fails at its
        // second "..".
        if (out == "/") throw StreamingPathError(fmt::format("'{}' climbs above the streaming-assets folder", path));
        // Drop the last segment: cut just after the '/' before it.
        const size_t cut = out.rfind('/', out.size() - 2);
        out.resize(cut + 1);
      } else if (state == kNamed && (!end || forceTrailingSeparator)) {
        // Only a named segment adds a '/', so "a//b" gives "/a/b". A final dot segment leaves the
        // '/' before it in place: "a/." gives "/a/" even when not forced.
        out.push_back('/');
      }
      state = kStart;
      continue;
    }
    // The dots held back turn out to begin a name, as in ".cfg" or "..x", and are written before
    // its first other character.
    if (state == kTwoDots) out += "..";
    if (state == kOneDot) out.push_back('.');
    if (!IsValidCharacter(c)) throw StreamingPathError(fmt::format("invalid character '{}' in the path '{}'", c, path));
    out.push_back(c);
    state = kNamed;
  }
  return out;
}

std::regex StreamingPathUtil::GlobToRegex(std::string_view pattern) {
  std::string expression = "^";
  for (char c : pattern) {
    if (c == '*')
      expression += ".*";
    else if (c == '?')
      expression += '.';
    else if (std::string_view("\\^$.|+()[]{}").find(c) != std::string_view::npos)
      expression += std::string("\\") + c;
    else
      expression += c;
  }
  // "*.json" ends up as "^.*\.json$". The loop escapes the special characters, so they match
  // literally.
  expression += '$';
  return std::regex(expression, std::regex::ECMAScript | std::regex::icase);
}

}  // namespace foundation
