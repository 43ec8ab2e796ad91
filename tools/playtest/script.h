#pragma once
// The scripted player's language: one command a line, words split by spaces, `#` starts a comment.
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

struct ScriptLine {
  int number = 0;    ///< 1-based line in the script.
  std::string text;  ///< The line as written, without its comment.
  std::vector<std::string> words;
};

std::vector<ScriptLine> ParseScript(std::string_view text);

/// Parses a number without the locale; false when `word` is not one.
bool ParseNumber(std::string_view word, double& out);

}  // namespace playtest
