/*
 * Finds the tags in a text and works out the style of each code point. FindTags collects whatever
 * ParseTag accepts, in text order, and ParseMarkup pairs openings with closings before a second
 * walk applies them. Pairing has to be complete before that walk, because a tag without a partner
 * has no effect and stays visible as ordinary text.
 */
#include "engine/graphics/text/text_markup.h"

#include <array>
#include <charconv>
#include <optional>

#include "engine/graphics/text/utf8.h"

namespace engine {

namespace {

// Longer runs between '<' and '>' are not taken for tags.
constexpr size_t kMaxTagLength = 256;

// The paired kinds come first because their values index the arrays of kPairedKinds stacks in
// ParseMarkup; Quad has no closing tag and must stay outside that range.
enum class TagKind { Bold, Italic, Size, Color, Quad };
constexpr size_t kPairedKinds = 4;

// `start` and `length` count code points and include both angle brackets. FindTags fills them in,
// and ParseMarkup sets `matched`.
struct Tag {
  TagKind kind;
  bool closing = false;
  int start = 0;
  int length = 0;
  float size = 0;
  Color32 color;
  QuadTag quad;
  bool matched = false;
};

std::string_view Unquote(std::string_view value) {
  // The size test keeps a lone quote character from being taken as both ends of a pair.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<float> ParseNumber(std::string_view text) {
  text = Unquote(text);
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12px" stops at the p and is refused, as is an empty value.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Color32> ParseColor(std::string_view text) {
  text = Unquote(text);
  Color32 named;
  if (ColorByName(text, named)) return named;
  Color parsed;
  if (Color::TryParseHtml(text, parsed)) return Color32(parsed);
  return std::nullopt;
}

// Splits "name=X size=N" at spaces, keeping quoted values whole.
std::vector<std::string_view> SplitAttributes(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const size_t start = i;
    char quote = 0;
    while (i < text.size() && (quote != 0 || text[i] != ' ')) {
      // Inside quotes a space does not end the part, and the other kind of quote is plain text:
      // name="big cat" size=20 gives two parts. A quote left open runs to the end.
      if (quote == 0 && (text[i] == '"' || text[i] == '\'')) {
        quote = text[i];
      } else if (text[i] == quote) {
        quote = 0;
      }
      ++i;
    }
    if (i > start) parts.push_back(text.substr(start, i - start));
  }
  return parts;
}

// One bad attribute refuses the whole tag, which then shows as text.
std::optional<Tag> ParseQuad(std::string_view attributes) {
  Tag tag{TagKind::Quad};
  for (std::string_view part : SplitAttributes(attributes)) {
    const size_t equals = part.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = part.substr(0, equals);
    const std::string_view value = part.substr(equals + 1);
    if (key == "name") {
      // Copied, since the attributes are views into a string that FindTags drops after each tag.
      tag.quad.name = std::string(Unquote(value));
    } else if (key == "size" || key == "width") {
      auto number = ParseNumber(value);
      // Written as a negated comparison so that NaN is refused along with zero and negative
      // numbers.
      if (!number || !(*number > 0)) return std::nullopt;
      (key == "size" ? tag.quad.size : tag.quad.width) = *number;
    }
    // Other attributes (a picture's uv rectangle, say) are the drawer's business and are accepted as they are.
  }
  return tag;
}

// The tag that `body` (the text between '<' and '>') spells, if any.
std::optional<Tag> ParseTag(std::string_view body) {
  // Names match exactly, so capitals or stray spaces make no tag.
  if (body == "b") return Tag{TagKind::Bold};
  if (body == "i") return Tag{TagKind::Italic};
  if (body == "/b") return Tag{TagKind::Bold, true};
  if (body == "/i") return Tag{TagKind::Italic, true};
  if (body == "/size") return Tag{TagKind::Size, true};
  if (body == "/color") return Tag{TagKind::Color, true};
  if (body.starts_with("size=")) {
    auto size = ParseNumber(body.substr(5));
    if (!size || !(*size > 0)) return std::nullopt;
    Tag tag{TagKind::Size};
    tag.size = *size;
    return tag;
  }
  if (body.starts_with("color=")) {
    auto color = ParseColor(body.substr(6));
    if (!color) return std::nullopt;
    Tag tag{TagKind::Color};
    tag.color = *color;
    return tag;
  }
  // The character after the name is checked so that a longer word such as "quadrant" is not taken
  // for a quad.
  if (body.starts_with("quad") && (body.size() == 4 || body[4] == ' ' || body[4] == '/')) {
    std::string_view rest = body.substr(4);
    if (rest.ends_with('/')) rest.remove_suffix(1);
    return ParseQuad(rest);
  }
  return std::nullopt;
}

std::vector<Tag> FindTags(std::u32string_view text) {
  std::vector<Tag> tags;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != U'<') {
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < text.size() && end - i <= kMaxTagLength && text[end] != U'>' && text[end] != U'<') ++end;
    // The scan also stops at another '<', so in "a < b <b>" the first one is passed over as text
    // and the second still starts a tag.
    if (end >= text.size() || text[end] != U'>') {
      ++i;
      continue;
    }
    // Only the body is turned into UTF-8 for parsing; positions stay in code points, so "<b>" at 4
    // has start 4 and length 3.
    const std::string body = EncodeUtf8(text.substr(i + 1, end - i - 1));
    if (auto tag = ParseTag(body)) {
      tag->start = static_cast<int>(i);
      tag->length = static_cast<int>(end - i + 1);
      tags.push_back(*tag);
      i = end + 1;
    } else {
      ++i;
    }
  }
  return tags;
}

}  // namespace

// Names are matched in lower case only, and `out` is left alone when none matches.
bool ColorByName(std::string_view name, Color32& out) {
  struct Named {
    std::string_view name;
    Color32 color;
  };
  static constexpr Named kColors[] = {
      {"aqua", {0, 255, 255, 255}},    {"black", {0, 0, 0, 255}},           {"blue", {0, 0, 255, 255}},
      {"brown", {165, 42, 42, 255}},   {"cyan", {0, 255, 255, 255}},        {"darkblue", {0, 0, 160, 255}},
      {"fuchsia", {255, 0, 255, 255}}, {"green", {0, 128, 0, 255}},         {"grey", {128, 128, 128, 255}},
      {"gray", {128, 128, 128, 255}},  {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},
      {"magenta", {255, 0, 255, 255}}, {"maroon", {128, 0, 0, 255}},        {"navy", {0, 0, 128, 255}},
      {"olive", {128, 128, 0, 255}},   {"orange", {255, 165, 0, 255}},      {"purple", {128, 0, 128, 255}},
      {"red", {255, 0, 0, 255}},       {"silver", {192, 192, 192, 255}},    {"teal", {0, 128, 128, 255}},
      {"white", {255, 255, 255, 255}}, {"yellow", {255, 255, 0, 255}},
  };
  for (const Named& c : kColors) {
    if (c.name == name) {
      out = c.color;
      return true;
    }
  }
  return false;
}

// Returns one entry for each code point even when `richText` is off, so callers can index it
// alongside the text.
ParsedMarkup ParseMarkup(std::u32string_view text, bool richText) {
  ParsedMarkup out;
  out.chars.resize(text.size());
  if (!richText) return out;
  std::vector<Tag> tags = FindTags(text);

  // Pair closing tags with the latest open tag of their kind.
  std::array<std::vector<size_t>, kPairedKinds> open;
  for (size_t t = 0; t < tags.size(); ++t) {
    Tag& tag = tags[t];
    if (tag.kind == TagKind::Quad) {
      tag.matched = true;
      continue;
    }
    // Each kind has its own stack, so tags may cross: "<b>x<i>y</b>z</i>" matches both pairs, with
    // y bold and italic. In "<b>x<i>y</b>" the italic tag finds no partner.
    auto& stack = open[static_cast<size_t>(tag.kind)];
    if (!tag.closing) {
      stack.push_back(t);
    } else if (!stack.empty()) {
      tags[stack.back()].matched = true;
      tag.matched = true;
      stack.pop_back();
    }
  }

  // Walk the text with the styles of the matched tags in force.
  std::array<std::vector<const Tag*>, kPairedKinds> active;
  size_t next = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    while (next < tags.size() && tags[next].start < static_cast<int>(i)) ++next;
    if (next < tags.size() && tags[next].start == static_cast<int>(i) && tags[next].matched) {
      const Tag& tag = tags[next];
      if (tag.kind == TagKind::Quad) {
        QuadTag quad = tag.quad;
        quad.charIndex = tag.start;
        quad.length = tag.length;
        // Only the '<' carries the quad's index, so the quad takes up its space once; the rest of
        // the tag is merely marked as markup.
        out.chars[i].quad = static_cast<int>(out.quads.size());
        out.quads.push_back(std::move(quad));
      } else {
        auto& stack = active[static_cast<size_t>(tag.kind)];
        if (tag.closing) {
          // The stack cannot be empty here: only matched tags get this far, and a matched closing
          // tag's opening was pushed earlier in the walk.
          stack.pop_back();
        } else {
          // The pointer stays good because `tags` no longer grows.
          stack.push_back(&tag);
        }
      }
      for (int k = 0; k < tag.length; ++k) out.chars[i + static_cast<size_t>(k)].markup = true;
    }
    // Styles are read after the stacks change, so an opening tag's own characters already have its
    // style and a closing tag's no longer do.
    CharStyle& style = out.chars[i];
    style.bold = !active[static_cast<size_t>(TagKind::Bold)].empty();
    style.italic = !active[static_cast<size_t>(TagKind::Italic)].empty();
    // The innermost tag wins, and closing it brings back the outer one: in
    // "<size=20>a<size=30>b</size>c</size>" a and c get 20 and b gets 30.
    if (const auto& sizes = active[static_cast<size_t>(TagKind::Size)]; !sizes.empty()) style.size = sizes.back()->size;
    if (const auto& colors = active[static_cast<size_t>(TagKind::Color)]; !colors.empty()) {
      style.hasColor = true;
      style.color = colors.back()->color;
    }
  }
  return out;
}

}  // namespace engine
