/*
 * Feeds std::istream with UTF-8 text decoded from a byte stream. When the characters run out,
 * underflow settles the encoding if it is still unknown, refills raw_, decodes into text_ and
 * exposes the result. Bytes that cannot be decoded yet stay at the front of raw_, where the next
 * read completes them. UTF-8 input is copied through without validation.
 */
#include "foundation/io/stream_text_reader.h"

#include <cstring>
#include <span>
#include <stdexcept>

#include "engine/graphics/text/utf8.h"

namespace foundation {

namespace {
constexpr uint8_t kUtf8Mark[] = {0xEF, 0xBB, 0xBF};
constexpr uint8_t kUtf16LittleEndianMark[] = {0xFF, 0xFE};
constexpr uint8_t kUtf16BigEndianMark[] = {0xFE, 0xFF};

std::unique_ptr<Stream> Readable(std::unique_ptr<Stream> stream) {
  if (!stream || !stream->CanRead()) throw std::invalid_argument("StreamTextReader: the stream cannot be read");
  return stream;
}

bool StartsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> mark) {
  return bytes.size() >= mark.size() && std::memcmp(bytes.data(), mark.data(), mark.size()) == 0;
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
}  // namespace

StreamTextReader::StreamTextReader(std::unique_ptr<Stream> stream)
    : std::istream(nullptr), buffer_(Readable(std::move(stream))) {
  // The base class is built before buffer_, so it starts with a null buffer; setting the real one
  // here also clears the bad state that the null one caused.
  rdbuf(&buffer_);
}

StreamTextReader::~StreamTextReader() = default;

StreamTextReader::Buffer::~Buffer() {
  if (stream_) stream_->Dispose();
}

void StreamTextReader::Buffer::ReadMore() {
  // A full raw_ would leave an empty span to read into, and the resulting 0 would be taken for the
  // end of the data.
  if (atEnd_ || rawSize_ == raw_.size()) return;
  const size_t n = stream_->Read(std::span<uint8_t>(raw_).subspan(rawSize_));
  if (n == 0) atEnd_ = true;
  rawSize_ += n;
}

void StreamTextReader::Buffer::DetectEncoding() {
  // Read at least as much as the longest mark takes, unless the data is shorter.
  while (!atEnd_ && rawSize_ < std::size(kUtf8Mark)) ReadMore();
  const auto bytes = std::span<const uint8_t>(raw_.data(), rawSize_);
  size_t mark = 0;
  encoding_ = Encoding::Utf8;
  if (StartsWith(bytes, kUtf8Mark)) {
    mark = std::size(kUtf8Mark);
  } else if (StartsWith(bytes, kUtf16LittleEndianMark)) {
    encoding_ = Encoding::Utf16LittleEndian;
    mark = std::size(kUtf16LittleEndianMark);
  } else if (StartsWith(bytes, kUtf16BigEndianMark)) {
    encoding_ = Encoding::Utf16BigEndian;
    mark = std::size(kUtf16BigEndianMark);
  }
  // Decode expects its input at the start of raw_, so the mark is removed by shifting the rest
  // down.
  std::memmove(raw_.data(), raw_.data() + mark, rawSize_ - mark);
  rawSize_ -= mark;
}

size_t StreamTextReader::Buffer::Decode() {
  if (encoding_ == Encoding::Utf8) {
    // A character split between two reads needs no care, as its bytes still come out in order.
    std::memcpy(text_.data(), raw_.data(), rawSize_);
    const size_t n = rawSize_;
    rawSize_ = 0;
    return n;
  }
  const bool little = encoding_ == Encoding::Utf16LittleEndian;
  auto unitAt = [&](size_t i) -> char32_t {
    // Bytes 41 00 make 0x0041 in little-endian order and 0x4100 in big-endian order.
    return little ? static_cast<char32_t>(raw_[i] | (raw_[i + 1] << 8))
                  : static_cast<char32_t>((raw_[i] << 8) | raw_[i + 1]);
  };
  size_t out = 0;
  size_t i = 0;
  while (i + 2 <= rawSize_) {
    const char32_t unit = unitAt(i);
    char32_t c = unit;
    size_t used = 2;
    if (IsHighSurrogate(unit)) {
      if (i + 4 > rawSize_ && !atEnd_) break;  // its partner has not been read yet
      const bool paired = i + 4 <= rawSize_ && IsLowSurrogate(unitAt(i + 2));
      if (paired) {
        // For the pair D83D DE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600.
        c = 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00);
        used = 4;
      } else {
        // Only this unit is consumed; whatever follows it is decoded in its own right.
        c = engine::kReplacementCharacter;
      }
    } else if (IsLowSurrogate(unit)) {
      c = engine::kReplacementCharacter;
    }
    out += engine::EncodeUtf8(c, text_.data() + out);
    i += used;
  }
  // At most three bytes are left over: a high surrogate and half of its partner.
  std::memmove(raw_.data(), raw_.data() + i, rawSize_ - i);
  rawSize_ -= i;
  if (atEnd_ && rawSize_ == 1) {  // half a unit: the data ends inside it
    out += engine::EncodeUtf8(engine::kReplacementCharacter, text_.data() + out);
    rawSize_ = 0;
  }
  return out;
}

StreamTextReader::Buffer::int_type StreamTextReader::Buffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (encoding_ == Encoding::Unknown) DetectEncoding();
  for (;;) {
    // UTF-8 bytes left from detection can be delivered at once, but leftover UTF-16 bytes may be
    // half a unit or pair that only another read completes.
    if (rawSize_ == 0 || encoding_ != Encoding::Utf8) ReadMore();
    const size_t n = Decode();
    // No output does not mean the end: a read may have brought a single byte of a UTF-16 unit, and
    // then the loop reads on.
    if (n > 0) {
      setg(text_.data(), text_.data(), text_.data() + n);
      return traits_type::to_int_type(text_[0]);
    }
    if (atEnd_ && rawSize_ == 0) {
      setg(text_.data(), text_.data(), text_.data());
      return traits_type::eof();
    }
  }
}

}  // namespace foundation
