#pragma once
// Reads a Stream as text through the standard stream interface, and owns it: the stream is
// disposed with the reader. The text comes out as UTF-8 whatever the stream holds: UTF-8 by default,
// UTF-16 when the data starts with its byte-order mark (FF FE little-endian, FE FF big-endian). A
// byte-order mark is not part of the text. In UTF-16, a surrogate without its partner and a lone
// last byte each read as U+FFFD.
#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <streambuf>

#include "foundation/io/stream.h"

namespace foundation {

class StreamTextReader final : public std::istream {
 public:
  enum class Encoding { Unknown, Utf8, Utf16LittleEndian, Utf16BigEndian };

  /// std::invalid_argument when `stream` is null or cannot read.
  explicit StreamTextReader(std::unique_ptr<Stream> stream);
  ~StreamTextReader() override;
  StreamTextReader(const StreamTextReader&) = delete;
  StreamTextReader& operator=(const StreamTextReader&) = delete;

  /// What the data was read as; Unknown until the first character is asked for.
  Encoding CurrentEncoding() const { return buffer_.encoding(); }

 private:
  class Buffer final : public std::streambuf {
   public:
    explicit Buffer(std::unique_ptr<Stream> stream) : stream_(std::move(stream)) {}
    ~Buffer() override;
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    Encoding encoding() const { return encoding_; }

   protected:
    int_type underflow() override;

   private:
    static constexpr size_t kRawSize = 4096;
    /// A UTF-16 unit of 2 bytes gives at most 3 bytes of UTF-8, and a lone last byte one replacement.
    static constexpr size_t kTextSize = kRawSize / 2 * 3 + 3;

    void ReadMore();
    void DetectEncoding();
    /// Turns the raw bytes into text, keeping back a unit or pair cut off by the end of what was read.
    size_t Decode();

    std::unique_ptr<Stream> stream_;
    Encoding encoding_ = Encoding::Unknown;
    std::array<uint8_t, kRawSize> raw_{};
    size_t rawSize_ = 0;  ///< Bytes read from the stream and not yet decoded, from the start of raw_.
    bool atEnd_ = false;
    std::array<char, kTextSize> text_{};
  };

  Buffer buffer_;
};

}  // namespace foundation
