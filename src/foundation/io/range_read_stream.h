#pragma once
// A read-only window [start, start + length) of another seekable stream, seen as a stream of its
// own: positions are within the window and reads never leave it. Windows may share one inner
// stream (each read moves it), so use them from one thread at a time.
#include <memory>
#include <optional>

#include "foundation/io/stream.h"

namespace foundation {

class RangeReadStream final : public Stream {
 public:
  /// A window over the whole inner stream. std::invalid_argument when `inner` is null.
  RangeReadStream(std::shared_ptr<Stream> inner, bool leaveOpen);
  /// std::out_of_range for a negative start or length.
  RangeReadStream(std::shared_ptr<Stream> inner, int64_t start, int64_t length, bool leaveOpen);
  ~RangeReadStream() override { Dispose(true); }
  RangeReadStream(const RangeReadStream&) = delete;
  RangeReadStream& operator=(const RangeReadStream&) = delete;

  /// Without a length given, the inner length less the start, computed once.
  int64_t Length() override;
  /// Within the window.
  int64_t Position() override;
  /// The position moves only by reading and seeking: NotSupportedError.
  void SetPosition(int64_t position) override;
  bool CanRead() const override { return inner_ && inner_->CanRead(); }
  bool CanSeek() const override { return inner_ && inner_->CanSeek(); }
  bool CanWrite() const override { return false; }
  /// Gives 0 at or past the window's end.
  size_t Read(std::span<uint8_t> buffer) override;
  /// From the window's start, its end or the current position; gives the position within the
  /// window. IoError for a target before the window.
  int64_t Seek(int64_t offset, SeekOrigin origin) override;
  void SetLength(int64_t) override { throw NotSupportedError(); }
  void Write(std::span<const uint8_t>) override { throw NotSupportedError(); }
  void Flush() override { throw NotSupportedError(); }
  using Stream::Dispose;

  void ThrowIfDisposed() const;
  void ThrowIfCantRead() const;

 protected:
  void Dispose(bool disposing) override;

 private:
  int64_t start_ = 0;
  bool leaveOpen_ = false;
  std::optional<int64_t> length_;
  std::shared_ptr<Stream> inner_;
  int64_t position_ = 0;  ///< Absolute, in the inner stream.
};

}  // namespace foundation
