/*
 * Maps a window onto an inner stream by keeping an absolute position of its own and moving the
 * inner stream there before it reads. Positions are reported less the window's start. Disposal
 * clears the inner pointer, and a null pointer is how the other methods recognise a disposed
 * stream.
 */
#include "foundation/io/range_read_stream.h"

#include <algorithm>

namespace foundation {

RangeReadStream::RangeReadStream(std::shared_ptr<Stream> inner, bool leaveOpen)
    : leaveOpen_(leaveOpen), inner_(std::move(inner)) {
  if (!inner_) throw std::invalid_argument("RangeReadStream: the inner stream must not be null");
}

RangeReadStream::RangeReadStream(std::shared_ptr<Stream> inner, int64_t start, int64_t length, bool leaveOpen)
    : RangeReadStream(std::move(inner), leaveOpen) {
  if (start < 0) throw std::out_of_range("RangeReadStream: start must not be negative");
  if (length < 0) throw std::out_of_range("RangeReadStream: length must not be negative");
  start_ = start;
  position_ = start;
  length_ = length;
}

void RangeReadStream::ThrowIfDisposed() const {
  if (!inner_) throw ObjectDisposedError("RangeReadStream", "the stream has been disposed");
}

void RangeReadStream::ThrowIfCantRead() const {
  if (!CanRead()) throw NotSupportedError();
}

int64_t RangeReadStream::Length() {
  ThrowIfDisposed();
  // The result is kept, so later growth of the inner stream does not widen the window.
  if (!length_) length_ = std::max<int64_t>(0, inner_->Length() - start_);
  return *length_;
}

int64_t RangeReadStream::Position() {
  ThrowIfDisposed();
  return position_ - start_;
}

void RangeReadStream::SetPosition(int64_t) {
  ThrowIfDisposed();
  throw NotSupportedError("RangeReadStream moves only by reading and seeking");
}

size_t RangeReadStream::Read(std::span<uint8_t> buffer) {
  ThrowIfDisposed();
  ThrowIfCantRead();
  const int64_t end = start_ + Length();
  if (position_ >= end || buffer.empty()) return 0;
  // Another user of the inner stream may have moved it since the last read.
  if (inner_->Position() != position_) inner_->Seek(position_, SeekOrigin::Begin);
  // With 10 bytes left in the window and a 64-byte buffer, only 10 are asked for.
  size_t count = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(buffer.size()), end - position_));
  size_t n = inner_->Read(buffer.first(count));
  position_ += static_cast<int64_t>(n);
  return n;
}

int64_t RangeReadStream::Seek(int64_t offset, SeekOrigin origin) {
  ThrowIfDisposed();
  int64_t base = origin == SeekOrigin::Begin ? start_ : origin == SeekOrigin::End ? start_ + Length() : position_;
  int64_t target = base + offset;
  if (target < start_) throw IoError("RangeReadStream: cannot seek before the start of the window");
  // There is no upper check here: after a move past the window's end, Read gives 0.
  position_ = inner_->Seek(target, SeekOrigin::Begin);
  return position_ - start_;
}

void RangeReadStream::Dispose(bool disposing) {
  // Clearing the pointer makes a second call do nothing.
  if (disposing && inner_) {
    if (!leaveOpen_) inner_->Dispose();
    inner_.reset();
  }
}

}  // namespace foundation
