#pragma once
// Reads a Stream as UTF-8 text through the standard stream interface, and owns it: the stream is
// disposed with the reader. A UTF-8 byte-order mark at the start is skipped.
#include <array>
#include <istream>
#include <memory>
#include <streambuf>

#include "foundation/io/stream.h"

namespace foundation {

class StreamTextReader final : public std::istream {
 public:
  /// std::invalid_argument when `stream` is null or cannot read.
  explicit StreamTextReader(std::unique_ptr<Stream> stream);
  ~StreamTextReader() override;
  StreamTextReader(const StreamTextReader&) = delete;
  StreamTextReader& operator=(const StreamTextReader&) = delete;

 private:
  class Buffer final : public std::streambuf {
   public:
    explicit Buffer(std::unique_ptr<Stream> stream) : stream_(std::move(stream)) {}
    ~Buffer() override;
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

   protected:
    int_type underflow() override;

   private:
    std::unique_ptr<Stream> stream_;
    std::array<char, 4096> data_{};
    bool atStart_ = true;
  };

  Buffer buffer_;
};

}  // namespace foundation
