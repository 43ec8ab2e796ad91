/*
 * Parses JSON text into a shared, read-only document and gives out nodes that view single values
 * in it. Each node holds the document, a raw pointer to its value and the path that led there, so
 * it stays valid after the caller drops the document. Lookups and conversions do not fail: a wrong
 * type or absent key yields a missing node or the fallback, and calls can be chained.
 */
#include "engine/core/data_node.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

using Json = nlohmann::ordered_json;  // keeps the order of keys: component order matters

struct DataDocument::Impl {
  Json root;
};

namespace {
// The header stores values as void pointers to keep the JSON type out of it. Callers check for
// null first.
const Json& J(const void* v) { return *static_cast<const Json*>(v); }
// Escapes a key for a JSON Pointer, where '/' separates steps: "a/b~c" becomes "a~1b~0c".
std::string EscapePointer(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}
// File() returns a reference, so the empty result needs storage that outlives the call.
const std::string& EmptyString() {
  static const std::string empty;
  return empty;
}
}  // namespace

// Defined here because unique_ptr needs the complete Impl to delete it.
DataDocument::~DataDocument() = default;

std::shared_ptr<DataDocument> DataDocument::Parse(std::string_view text, std::string file, std::string& error) {
  // The constructor is private, which rules out make_shared. Root relies on shared ownership for
  // shared_from_this.
  std::shared_ptr<DataDocument> doc(new DataDocument());
  doc->impl_ = std::make_unique<Impl>();
  doc->file_ = std::move(file);
  try {
    // The arguments after the text mean no callback, throw on errors, and skip comments.
    doc->impl_->root = Json::parse(text.begin(), text.end(), nullptr, true, true);
  } catch (const Json::parse_error& e) {
    // Turn the byte offset into a line number for a readable message.
    size_t line = 1;
    for (size_t i = 0; i < e.byte && i < text.size(); ++i)
      if (text[i] == '\n') ++line;
    std::string what = e.what();
    // The library's message opens with a bracketed identifier, which is cut off when found.
    auto pos = what.find("] ");
    error =
        doc->file_ + ": line " + std::to_string(line) + ": " + (pos == std::string::npos ? what : what.substr(pos + 2));
    return nullptr;
  }
  return doc;
}

DataNode DataDocument::Root() const { return DataNode(shared_from_this(), &impl_->root, ""); }

// A missing node is not null: this is true only for an explicit null in the file.
bool DataNode::IsNull() const { return value_ && J(value_).is_null(); }
bool DataNode::IsBool() const { return value_ && J(value_).is_boolean(); }
bool DataNode::IsNumber() const { return value_ && J(value_).is_number(); }
bool DataNode::IsInteger() const { return value_ && J(value_).is_number_integer(); }
bool DataNode::IsString() const { return value_ && J(value_).is_string(); }
bool DataNode::IsArray() const { return value_ && J(value_).is_array(); }
bool DataNode::IsObject() const { return value_ && J(value_).is_object(); }

bool DataNode::AsBool(bool fallback) const { return IsBool() ? J(value_).get<bool>() : fallback; }
double DataNode::AsDouble(double fallback) const { return IsNumber() ? J(value_).get<double>() : fallback; }
long long DataNode::AsInt(long long fallback) const {
  if (!IsNumber()) return fallback;
  const Json& j = J(value_);
  if (j.is_number_integer()) return j.get<long long>();
  double d = j.get<double>();
  // 3.0 gives 3, while 3.5 gives the fallback. The bound lies below 2^53, so doubles within it
  // hold whole numbers exactly and the cast cannot overflow.
  if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.0e15) return fallback;
  return static_cast<long long>(d);
}
std::string DataNode::AsString(std::string_view fallback) const {
  return IsString() ? J(value_).get<std::string>() : std::string(fallback);
}
// Strings and other scalars give 0 here, where the library would count a scalar as 1.
size_t DataNode::Size() const { return (IsArray() || IsObject()) ? J(value_).size() : 0; }
DataNode DataNode::operator[](size_t index) const {
  // The missing node carries no document or path, so take Where() from the parent when reporting
  // it.
  if (!IsArray() || index >= J(value_).size()) return {};
  return DataNode(doc_, &J(value_)[index], pointer_ + "/" + std::to_string(index));
}
DataNode DataNode::operator[](std::string_view key) const {
  if (!IsObject()) return {};
  const Json& j = J(value_);
  auto it = j.find(key);
  if (it == j.end()) return {};
  return DataNode(doc_, &*it, pointer_ + "/" + EscapePointer(key));
}
// True for a key whose value is null, too.
bool DataNode::Has(std::string_view key) const { return IsObject() && J(value_).contains(key); }
std::vector<std::string> DataNode::Keys() const {
  std::vector<std::string> keys;
  if (IsObject())
    for (auto it = J(value_).begin(); it != J(value_).end(); ++it) keys.push_back(it.key());
  return keys;
}
const std::string& DataNode::File() const { return doc_ ? doc_->File() : EmptyString(); }
std::string DataNode::Where() const { return File() + ": " + (pointer_.empty() ? "/" : pointer_); }
// A missing node and an explicit null both print as "null".
std::string DataNode::Dump() const { return value_ ? J(value_).dump() : "null"; }

}  // namespace engine
