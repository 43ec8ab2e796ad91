/*
 * Converts between UTF-8 and code points, putting U+FFFD in place of what is ill-formed rather
 * than failing. Decoding takes the length from the lead byte, checks the second byte against a
 * range that depends on the lead, and moves on by the bytes accepted. Encoding of a string goes
 * through the single code point form.
 */
#include "engine/graphics/text/utf8.h"

#include <cstdint>

namespace engine {

namespace {

bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// The range the second byte of a sequence may take, which rules out overlong forms, surrogates and values past
// U+10FFFF at the earliest byte (so that a bad sequence is replaced as one maximal subpart).
void SecondByteRange(uint8_t lead, uint8_t& low, uint8_t& high) {
  low = 0x80;
  high = 0xBF;
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // No sequence gives more code points than it has bytes, so this is enough for any input.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<uint8_t>(text[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    int length = 0;
    char32_t value = 0;
    // The lead gives the length and the top bits. E2 82 AC starts with 2, becomes 0x82, then
    // 0x20AC. C0, C1 and F5 upwards can start nothing valid, so their length stays 0 and they are
    // replaced singly.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      value = lead & 0x07;
    }
    if (length == 0) {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    uint8_t low, high;
    SecondByteRange(lead, low, high);
    size_t taken = 1;
    bool complete = true;
    for (int k = 1; k < length; ++k) {
      if (i + taken >= text.size()) {
        complete = false;
        break;
      }
      const auto byte = static_cast<uint8_t>(text[i + taken]);
      const bool fits = k == 1 ? (byte >= low && byte <= high) : IsContinuation(byte);
      // The byte that does not fit is not taken, so it is read again as a lead: E2 82 41 gives one
      // U+FFFD and then "A", while E0 80 80 gives three U+FFFD.
      if (!fits) {
        complete = false;
        break;
      }
      value = (value << 6) | (byte & 0x3F);
      ++taken;
    }
    out.push_back(complete ? value : kReplacementCharacter);
    i += taken;
  }
  return out;
}

size_t EncodeUtf8(char32_t c, char* out) {
  // Replaced before the length is chosen, so a bad value is written as the three bytes of U+FFFD.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  char bytes[4];
  for (char32_t c : codePoints) out.append(bytes, EncodeUtf8(c, bytes));
  return out;
}

}  // namespace engine
