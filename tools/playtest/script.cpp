/*
 * Turns script text into numbered, word-split commands and reads their numeric arguments. Both
 * functions take views: ParseScript copies what it keeps into its result, so the script text need
 * not outlive the call.
 */
#include "script.h"

#include <charconv>
#include <cmath>

namespace playtest {

std::vector<ScriptLine> ParseScript(std::string_view text) {
  std::vector<ScriptLine> lines;
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline empties the text and so ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    ScriptLine parsed;
    parsed.number = number;
    size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
      size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
      if (i > start) parsed.words.emplace_back(line.substr(start, i - start));
    }
    // Blank and comment-only lines leave no entry but are still counted: "# a", "", "click Play"
    // gives one entry, numbered 3.
    if (parsed.words.empty()) continue;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    parsed.text = std::string(line);
    lines.push_back(std::move(parsed));
  }
  return lines;
}

bool ParseNumber(std::string_view word, double& out) {
  // from_chars refuses a leading plus, so "+5" is read as "5".
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  // The whole word must be used up, which refuses "3px"; isfinite refuses "inf" and "nan", which
  // from_chars accepts.
  return ec == std::errc() && ptr == word.data() + word.size() && std::isfinite(out);
}

}  // namespace playtest
