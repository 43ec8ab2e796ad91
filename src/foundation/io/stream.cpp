/*
 * Implements reading and seeking over bytes in memory and over a C file handle. The memory stream
 * tracks its own position, while the file stream leaves that to the C library and fetches its
 * handle through Open, which throws once the file is closed.
 */
#include "foundation/io/stream.h"

#include <algorithm>
#include <cstring>

namespace foundation {

void MemoryStream::SetPosition(int64_t position) {
  if (position < 0) throw IoError("cannot move before the start of the stream");
  position_ = position;
}

size_t MemoryStream::Read(std::span<uint8_t> buffer) {
  const auto size = static_cast<int64_t>(bytes_.size());
  // This test must come first: past the end, the difference below would be negative and turn into
  // a huge count.
  if (position_ >= size) return 0;
  size_t n = static_cast<size_t>(std::min<int64_t>(size - position_, static_cast<int64_t>(buffer.size())));
  std::memcpy(buffer.data(), bytes_.data() + position_, n);
  position_ += static_cast<int64_t>(n);
  return n;
}

int64_t MemoryStream::Seek(int64_t offset, SeekOrigin origin) {
  // In a stream of 100 bytes, -18 from End lands on 82.
  int64_t base = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? position_ : Length();
  SetPosition(base + offset);
  return position_;
}

FileStream::FileStream(const std::filesystem::path& path) : path_(path.string()) {
  file_ = std::fopen(path_.c_str(), "rb");
  if (!file_) throw IoError("cannot open " + path_ + ": " + std::strerror(errno));
}

std::FILE* FileStream::Open() const {
  if (!file_) throw IoError(path_ + " is closed");
  return file_;
}

void FileStream::Close() {
  // Both Dispose and the destructor come here, so the handle is cleared to prevent a second
  // fclose.
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

int64_t FileStream::Length() {
  std::FILE* f = Open();
  // The position is remembered and restored, so asking for the length does not disturb reading.
  int64_t here = ::ftello(f);
  ::fseeko(f, 0, SEEK_END);
  int64_t end = ::ftello(f);
  ::fseeko(f, here, SEEK_SET);
  return end;
}

int64_t FileStream::Position() { return ::ftello(Open()); }

size_t FileStream::Read(std::span<uint8_t> buffer) {
  std::FILE* f = Open();
  size_t n = std::fread(buffer.data(), 1, buffer.size(), f);
  // The end of the file also gives a short count; only the error flag marks a failure.
  if (n < buffer.size() && std::ferror(f)) throw IoError("cannot read " + path_);
  return n;
}

int64_t FileStream::Seek(int64_t offset, SeekOrigin origin) {
  std::FILE* f = Open();
  int whence = origin == SeekOrigin::Begin ? SEEK_SET : origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END;
  if (::fseeko(f, offset, whence) != 0) throw IoError("cannot seek in " + path_);
  return ::ftello(f);
}

}  // namespace foundation
