#pragma once
// UTF-8 to code points and back. Text is indexed by code point everywhere in the text engine: one quad, one
// character record and one cursor stop for each.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Decodes `text`; every ill-formed sequence (a stray continuation byte, a truncated or overlong sequence, a
/// surrogate, a value past U+10FFFF) becomes one U+FFFD per maximal bad subpart.
std::u32string DecodeUtf8(std::string_view text);

/// Encodes code points; surrogates and values past U+10FFFF are written as U+FFFD.
std::string EncodeUtf8(std::u32string_view codePoints);

/// Writes one code point at `out`, which has room for 4 bytes, as EncodeUtf8 above; the number of bytes written.
size_t EncodeUtf8(char32_t c, char* out);

}  // namespace engine
