#pragma once
// A read-only view of one value in a loaded data document (scene, prefab, table). It hides the
// JSON library from everything but the engine's own sources, and knows its place for messages.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataDocument;

class DataNode {
 public:
  DataNode() = default;

  bool IsMissing() const { return value_ == nullptr; }
  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsInteger() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool(bool fallback = false) const;
  double AsDouble(double fallback = 0) const;
  float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }
  /// Integer value; non-integers, NaN and out-of-range values give the fallback.
  long long AsInt(long long fallback = 0) const;
  std::string AsString(std::string_view fallback = {}) const;

  size_t Size() const;
  DataNode operator[](size_t index) const;
  DataNode operator[](std::string_view key) const;
  bool Has(std::string_view key) const;
  std::vector<std::string> Keys() const;

  /// "file.json: /components/Trapdoor/delay", for error messages.
  std::string Where() const;
  const std::string& File() const;
  /// The value as compact JSON text.
  std::string Dump() const;

 private:
  friend class DataDocument;
  DataNode(std::shared_ptr<const DataDocument> doc, const void* value, std::string pointer)
      : doc_(std::move(doc)), value_(value), pointer_(std::move(pointer)) {}

  std::shared_ptr<const DataDocument> doc_;
  const void* value_ = nullptr;
  std::string pointer_;
};

/// A parsed data file. Parse errors carry the file name and line.
class DataDocument : public std::enable_shared_from_this<DataDocument> {
 public:
  ~DataDocument();
  /// Parses JSON text; on failure returns null and sets `error` to "file: line N: reason".
  static std::shared_ptr<DataDocument> Parse(std::string_view text, std::string file, std::string& error);
  DataNode Root() const;
  const std::string& File() const { return file_; }

 private:
  DataDocument() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string file_;
  friend class DataNode;
};

}  // namespace engine
