#pragma once
// Byte streams: a small read/seek interface with the errors its users tell apart, a stream over
// bytes in memory, and a stream over a file.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace foundation {

/// A read or seek that failed, or data that ended too soon.
class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EndOfStreamError : public IoError {
 public:
  EndOfStreamError() : IoError("unexpected end of stream") {}
};
class ObjectDisposedError : public std::logic_error {
 public:
  ObjectDisposedError(const std::string& objectName, const std::string& message)
      : std::logic_error(objectName + ": " + message), objectName_(objectName) {}
  const std::string& objectName() const { return objectName_; }

 private:
  std::string objectName_;
};
class NotSupportedError : public std::logic_error {
 public:
  explicit NotSupportedError(const std::string& message = "not supported by this stream") : std::logic_error(message) {}
};

enum class SeekOrigin { Begin, Current, End };

class Stream {
 public:
  virtual ~Stream() = default;
  virtual bool CanRead() const = 0;
  virtual bool CanSeek() const = 0;
  virtual bool CanWrite() const = 0;
  virtual int64_t Length() = 0;
  virtual int64_t Position() = 0;
  virtual void SetPosition(int64_t position) = 0;
  /// Reads up to buffer.size() bytes; 0 at the end.
  virtual size_t Read(std::span<uint8_t> buffer) = 0;
  /// Gives the new position.
  virtual int64_t Seek(int64_t offset, SeekOrigin origin) = 0;
  virtual void SetLength(int64_t length) = 0;
  virtual void Write(std::span<const uint8_t> bytes) = 0;
  virtual void Flush() = 0;
  /// Releases what the stream holds; harmless when repeated.
  void Dispose() { Dispose(true); }

 protected:
  virtual void Dispose(bool /*disposing*/) {}
};

/// A read-only stream over bytes it owns. Seeking past the end is allowed; reads there give 0.
class MemoryStream final : public Stream {
 public:
  explicit MemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  bool CanRead() const override { return true; }
  bool CanSeek() const override { return true; }
  bool CanWrite() const override { return false; }
  int64_t Length() override { return static_cast<int64_t>(bytes_.size()); }
  int64_t Position() override { return position_; }
  void SetPosition(int64_t position) override;
  size_t Read(std::span<uint8_t> buffer) override;
  int64_t Seek(int64_t offset, SeekOrigin origin) override;
  void SetLength(int64_t) override { throw NotSupportedError(); }
  void Write(std::span<const uint8_t>) override { throw NotSupportedError(); }
  void Flush() override {}

 private:
  std::vector<uint8_t> bytes_;
  int64_t position_ = 0;
};

/// A read-only stream over a file; closed when disposed or destroyed.
class FileStream final : public Stream {
 public:
  /// IoError naming the path when the file cannot be opened.
  explicit FileStream(const std::filesystem::path& path);
  ~FileStream() override { Close(); }
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;
  bool CanRead() const override { return file_ != nullptr; }
  bool CanSeek() const override { return file_ != nullptr; }
  bool CanWrite() const override { return false; }
  int64_t Length() override;
  int64_t Position() override;
  void SetPosition(int64_t position) override { Seek(position, SeekOrigin::Begin); }
  size_t Read(std::span<uint8_t> buffer) override;
  int64_t Seek(int64_t offset, SeekOrigin origin) override;
  void SetLength(int64_t) override { throw NotSupportedError(); }
  void Write(std::span<const uint8_t>) override { throw NotSupportedError(); }
  void Flush() override {}
  using Stream::Dispose;

 protected:
  void Dispose(bool) override { Close(); }

 private:
  std::FILE* Open() const;
  void Close();
  std::FILE* file_ = nullptr;
  std::string path_;
};

}  // namespace foundation
