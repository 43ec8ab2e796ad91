#pragma once
// What the save file uses of the MS-NRBF binary object-graph format: record and type codes, a writer
// of records, and a reader that turns any well-formed stream into a neutral graph of values. The reader builds
// no types of its own: the save file's decoder picks what it knows out of the graph.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace foundation::nrbf {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

/// How a member's or an array element's type is told.
enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

/// A member of a class record, with its type.
struct MemberInfo {
  std::string name;
  BinaryType type = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  ///< For Primitive and PrimitiveArray.
  std::string className;                           ///< For SystemClass and Class.
  int32_t libraryId = 0;                           ///< For Class.
};

/// Appends records to a byte string, little-endian as the format wants.
class Writer {
 public:
  void Header(int32_t rootId);
  void Library(int32_t id, std::string_view name);
  /// The class record with member types; a library of 0 writes the system form, which has none.
  void ClassWithMembersAndTypes(int32_t id, std::string_view name, std::span<const MemberInfo> members,
                                int32_t libraryId);
  void ClassWithId(int32_t id, int32_t metadataId);
  void Reference(int32_t id);
  void Null();
  void BoolArray(int32_t id, const std::vector<bool>& values);
  /// A single-dimension array of class elements; the elements follow as records.
  void ClassArray(int32_t id, int32_t length, std::string_view elementClass);
  void End();

  // Primitive values inline, as class members of primitive type are written.
  void Int32(int32_t value);
  void Bool(bool value);
  void String(std::string_view value);  ///< A length-prefixed string.

  const std::string& bytes() const { return bytes_; }

 private:
  void Byte(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void MemberTypes(std::span<const MemberInfo> members);
  std::string bytes_;
};

struct Object;

/// One value of the graph: a primitive, a string, null, an object or a reference to one by id.
struct Value {
  enum class Kind { Null, Bool, Integer, Real, String, Object, Reference };
  Kind kind = Kind::Null;
  int64_t integer = 0;  ///< Bool and integer kinds (unsigned 64-bit values above the signed range wrap).
  double real = 0;
  std::string text;  ///< String kind; also other primitives that have no number (decimal, as text).
  std::shared_ptr<const Object> object;
  int32_t id = 0;  ///< Reference kind.
};

/// A class instance (members by name, in stream order) or an array (elements).
struct Object {
  std::string className;  ///< Empty for arrays.
  bool isArray = false;
  std::vector<std::pair<std::string, Value>> members;
  std::vector<Value> elements;

  /// The first member of that name, or null.
  const Value* Member(std::string_view name) const;
};

class Graph {
 public:
  int32_t rootId = 0;
  std::map<int32_t, Value> objects;  ///< Every object and string that carried an id.

  /// The value itself, or what a reference names; null when the id is unknown.
  const Value* Resolve(const Value& value) const;
  const Value* Root() const;
};

/// Limits that keep a damaged or hostile stream from costing much.
/// A save of a thousand levels takes some 50 KiB. A byte read may cost up to a hundred of memory, so a parse stays
/// below some 25 MiB.
inline constexpr std::size_t kMaxStreamBytes = 256 << 10;
inline constexpr int kMaxDepth = 32;

/// Parses a stream up to its end record; bytes after it are ignored. Every length is checked against the bytes
/// left and nesting is bounded, so any input gives a graph or an error, quickly.
std::optional<Graph> Parse(std::string_view bytes, std::string& error);

}  // namespace foundation::nrbf
