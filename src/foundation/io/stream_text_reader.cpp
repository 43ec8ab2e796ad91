#include "foundation/io/stream_text_reader.h"

#include <span>
#include <stdexcept>
#include <string_view>

namespace foundation {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::unique_ptr<Stream> Readable(std::unique_ptr<Stream> stream) {
  if (!stream || !stream->CanRead()) throw std::invalid_argument("StreamTextReader: the stream cannot be read");
  return stream;
}
}  // namespace

StreamTextReader::StreamTextReader(std::unique_ptr<Stream> stream)
    : std::istream(nullptr), buffer_(Readable(std::move(stream))) {
  rdbuf(&buffer_);
}

StreamTextReader::~StreamTextReader() = default;

StreamTextReader::Buffer::~Buffer() {
  if (stream_) stream_->Dispose();
}

StreamTextReader::Buffer::int_type StreamTextReader::Buffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  auto bytes = std::span<uint8_t>(reinterpret_cast<uint8_t*>(data_.data()), data_.size());
  size_t filled = 0;
  // At the start, read at least as much as a byte-order mark takes, unless the text is shorter.
  do {
    const size_t n = stream_->Read(bytes.subspan(filled));
    if (n == 0) break;
    filled += n;
  } while (atStart_ && filled < kByteOrderMark.size());
  size_t begin = 0;
  if (atStart_ && std::string_view(data_.data(), filled).starts_with(kByteOrderMark)) begin = kByteOrderMark.size();
  atStart_ = false;
  if (begin == filled) {
    setg(data_.data(), data_.data(), data_.data());
    return filled == 0 ? traits_type::eof() : underflow();
  }
  setg(data_.data(), data_.data() + begin, data_.data() + filled);
  return traits_type::to_int_type(*gptr());
}

}  // namespace foundation
