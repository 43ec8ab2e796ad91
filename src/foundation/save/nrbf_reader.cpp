/*
 * Turns an MS-NRBF byte stream into a Graph, a map from object ids to values plus the id of the
 * root. Parse checks the size and gives a new Graph to a Parser, whose Run reads the header and
 * then records up to the end record. ReadRecord picks the reading method by the record's code, and
 * classes and arrays come back to it through ReadSlot, so nested objects are read by recursion
 * with a depth count. References stay bare ids until Graph::Resolve looks them up, since an object
 * may follow the record that refers to it. The first failure ends the read.
 */
#include <fmt/format.h>

#include <bit>
#include <cstring>

#include "foundation/save/nrbf.h"

namespace foundation::nrbf {

// Scans in stream order, so the first of two members with the same name wins. The pointer leads
// into `members` and lasts only as long as that vector is unchanged.
const Value* Object::Member(std::string_view name) const {
  for (const auto& [member, value] : members)
    if (member == name) return &value;
  return nullptr;
}

// One lookup is enough in a parsed graph: the parser registers only objects, arrays and strings
// under an id, so a reference never leads to another reference. An id that no record used gives
// null.
const Value* Graph::Resolve(const Value& value) const {
  if (value.kind != Value::Kind::Reference) return &value;
  auto it = objects.find(value.id);
  return it == objects.end() ? nullptr : &it->second;
}

const Value* Graph::Root() const {
  auto it = objects.find(rootId);
  return it == objects.end() ? nullptr : &it->second;
}

namespace {

// The layout from a full class record, kept so that later ClassWithId records can reuse it instead
// of repeating names and types.
struct ClassMeta {
  std::string name;
  std::vector<MemberInfo> members;
};

class Parser {
 public:
  explicit Parser(std::string_view bytes) : data_(bytes) {}

  bool Run(Graph& graph) {
    graph_ = &graph;
    uint8_t type = 0;
    if (!U8(type)) return false;
    if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) return Fail("no stream header");
    int32_t headerId = 0, major = 0, minor = 0;
    if (!I32(graph.rootId) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
    if (major != 1 || minor != 0) return Fail(fmt::format("unknown format version {}.{}", major, minor));
    while (true) {
      Value value;
      RecordType kind{};
      int32_t nulls = 0;
      if (!ReadRecord(value, 0, kind, nulls)) return false;
      if (kind == RecordType::MessageEnd) break;
      // Objects, arrays and strings have already registered themselves under their ids, so the
      // value itself is dropped here. A reference, null or bare primitive at this level has no id
      // by which anything could reach it.
      if (value.kind != Value::Kind::Object && value.kind != Value::Kind::String)
        return Fail("a stray value between objects");
    }
    // Checked only after the end record, because the root may come anywhere in the stream.
    if (!graph.Root()) return Fail(fmt::format("the root object {} is missing", graph.rootId));
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  size_t Left() const { return data_.size() - pos_; }

  // Keeps the first message, the one nearest the cause, while callers pass false upwards. The
  // position is where reading had got to, which can be past the start of the faulty field.
  bool Fail(std::string_view message) {
    if (error_.empty()) error_ = fmt::format("{} (at byte {})", message, pos_);
    return false;
  }
  // Compares with what is left instead of adding n to the position, so a huge n cannot wrap
  // around.
  bool Need(size_t n) { return n <= Left() || Fail("the stream ends early"); }

  bool U8(uint8_t& out) {
    if (!Need(1)) return false;
    out = static_cast<uint8_t>(data_[pos_++]);
    return true;
  }
  // Assembles n bytes, at most 8, with the lowest first: 2C 01 gives 0x2C | 0x01 << 8 = 300.
  bool Raw(size_t n, uint64_t& out) {
    if (!Need(n)) return false;
    out = 0;
    for (size_t i = 0; i < n; ++i) out |= static_cast<uint64_t>(static_cast<uint8_t>(data_[pos_ + i])) << (8 * i);
    pos_ += n;
    return true;
  }
  bool I32(int32_t& out) {
    uint64_t raw = 0;
    if (!Raw(4, raw)) return false;
    out = static_cast<int32_t>(static_cast<uint32_t>(raw));
    return true;
  }
  /// A count that must be 0 or more and cover at most `unit` bytes each of what is left.
  bool Count(int32_t& out, size_t unit, std::string_view what) {
    if (!I32(out)) return false;
    if (out < 0) return Fail(fmt::format("negative {}", what));
    // The product is taken in 64 bits so it cannot overflow. The limit also keeps a few bytes of
    // input from asking for a huge allocation, as callers size their vectors by this count.
    if (static_cast<uint64_t>(out) * unit > Left())
      return Fail(fmt::format("{} {} is longer than the stream", what, out));
    return true;
  }
  bool Str(std::string& out) {
    uint32_t length = 0;
    // Each byte adds 7 bits, low group first, and its high bit says that another follows: AC 02
    // gives 44 + (2 << 7) = 300.
    for (int i = 0;; ++i) {
      uint8_t part = 0;
      if (!U8(part)) return false;
      // The fifth group lands at bit 28, so anything above 7 would take the length past
      // 2147483647. A set continuation bit fails this test too.
      if (i == 4 && part > 0x07) return Fail("a string length out of range");
      length |= static_cast<uint32_t>(part & 0x7f) << (7 * i);
      if (!(part & 0x80)) break;
      if (i == 4) return Fail("a string length out of range");
    }
    if (!Need(length)) return false;
    out.assign(data_.substr(pos_, length));
    pos_ += length;
    return true;
  }

  // emplace leaves an existing entry alone and reports it, so a repeated id fails the parse
  // instead of replacing an object that references already mean.
  bool Register(int32_t id, const Value& value) {
    if (!graph_->objects.emplace(id, value).second) return Fail(fmt::format("object id {} is used twice", id));
    return true;
  }

  bool ReadPrimitive(PrimitiveType type, Value& out) {
    uint64_t raw = 0;
    auto integer = [&](size_t n, bool isSigned) {
      if (!Raw(n, raw)) return false;
      out.kind = Value::Kind::Integer;
      // Extends the sign to 64 bits: the SByte FE has bit 7 set, so the upper 56 bits are filled
      // and the result is -2. Eight-byte values are left out because a shift by 64 is undefined.
      if (isSigned && n < 8 && (raw >> (8 * n - 1)) & 1) raw |= ~uint64_t{0} << (8 * n);
      out.integer = static_cast<int64_t>(raw);
      return true;
    };
    switch (type) {
      case PrimitiveType::Boolean:
        if (!Raw(1, raw)) return false;
        out.kind = Value::Kind::Bool;
        out.integer = raw != 0;
        return true;
      case PrimitiveType::Byte:
        return integer(1, false);
      case PrimitiveType::SByte:
        return integer(1, true);
      case PrimitiveType::Int16:
        return integer(2, true);
      case PrimitiveType::UInt16:
        return integer(2, false);
      case PrimitiveType::Int32:
        return integer(4, true);
      case PrimitiveType::UInt32:
        return integer(4, false);
      case PrimitiveType::Int64:
      case PrimitiveType::TimeSpan:
      // Time values are kept as their raw 64 bits; nothing here turns them into a date or a
      // duration.
      case PrimitiveType::DateTime:
        return integer(8, true);
      case PrimitiveType::UInt64:
        return integer(8, false);
      case PrimitiveType::Single:
        if (!Raw(4, raw)) return false;
        out.kind = Value::Kind::Real;
        // Reinterprets the bits. A numeric conversion would make 0x3F800000 into 1065353216
        // instead of 1.0.
        out.real = std::bit_cast<float>(static_cast<uint32_t>(raw));
        return true;
      case PrimitiveType::Double:
        if (!Raw(8, raw)) return false;
        out.kind = Value::Kind::Real;
        out.real = std::bit_cast<double>(raw);
        return true;
      case PrimitiveType::Char: {
        // One UTF-8 character: its first byte tells the length.
        if (!Need(1)) return false;
        // Peeks without moving the position, so that the copy below includes the lead byte. A lead
        // of E2, for example, means three bytes in all.
        const auto lead = static_cast<uint8_t>(data_[pos_]);
        const size_t n = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
        if (!Need(n)) return false;
        out.kind = Value::Kind::String;
        out.text.assign(data_.substr(pos_, n));
        pos_ += n;
        return true;
      }
      // The format stores a decimal as length-prefixed text, so it is read like a string and stays
      // text.
      case PrimitiveType::Decimal:
      case PrimitiveType::String:
        out.kind = Value::Kind::String;
        return Str(out.text);
      case PrimitiveType::Null:
        out.kind = Value::Kind::Null;
        return true;
    }
    return Fail(fmt::format("unknown primitive type {}", static_cast<int>(type)));
  }

  bool ReadPrimitiveType(PrimitiveType& out) {
    uint8_t code = 0;
    if (!U8(code)) return false;
    // Checked before the cast, so that the switches on PrimitiveType meet only codes the format
    // defines; 4 is a gap in its numbering.
    if (code < 1 || code > 18 || code == 4) return Fail(fmt::format("unknown primitive type {}", code));
    out = static_cast<PrimitiveType>(code);
    return true;
  }

  /// The type code and the extra information that follows it for some codes.
  bool ReadTypeInfo(MemberInfo& m) {
    switch (m.type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        return ReadPrimitiveType(m.primitive);
      case BinaryType::SystemClass:
        return Str(m.className);
      case BinaryType::Class:
        return Str(m.className) && I32(m.libraryId);
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        return true;
    }
    return Fail("unknown member type");
  }
  bool ReadBinaryType(BinaryType& out) {
    uint8_t code = 0;
    if (!U8(code)) return false;
    if (code > 7) return Fail(fmt::format("unknown member type {}", code));
    out = static_cast<BinaryType>(code);
    return true;
  }

  /// A member or element of the given type: inline for primitives, else a record.
  bool ReadSlot(const MemberInfo& type, Value& out, int depth, int32_t& nulls) {
    // A primitive slot has no record code in front of it, so the declared type alone decides how
    // many bytes are taken. Reading it as a record would misread everything after it.
    if (type.type == BinaryType::Primitive) return ReadPrimitive(type.primitive, out);
    RecordType kind{};
    // The depth grows only here, once per nested slot, which lets the test in ReadRecord bound the
    // whole recursion.
    if (!ReadRecord(out, depth + 1, kind, nulls)) return false;
    if (kind == RecordType::MessageEnd) return Fail("the end record inside an object");
    return true;
  }

  bool ReadMembers(const ClassMeta& meta, Object& object, int depth) {
    object.members.reserve(meta.members.size());
    // Values come without names, in the order the class record listed its members, so each one is
    // paired with its name by position.
    for (const MemberInfo& m : meta.members) {
      Value value;
      int32_t nulls = -1;  // a run of nulls is not allowed here
      if (!ReadSlot(m, value, depth, nulls)) return false;
      object.members.emplace_back(m.name, std::move(value));
    }
    return true;
  }

  /// The class's name and members, with their types where the record has them.
  bool ReadClassInfo(RecordType kind, ClassMeta& meta) {
    int32_t count = 0;
    // Each member name takes at least its one length byte, hence the unit of 1 for the count.
    if (!Str(meta.name) || !Count(count, 1, "member count")) return false;
    meta.members.resize(static_cast<size_t>(count));
    for (MemberInfo& m : meta.members)
      if (!Str(m.name)) return false;
    // The stream groups this by kind: all names, then all type codes, then the extra information
    // for those types that have some. The loops cannot be merged. Records without types leave
    // MemberInfo's defaults in place.
    if (kind == RecordType::ClassWithMembersAndTypes || kind == RecordType::SystemClassWithMembersAndTypes) {
      for (MemberInfo& m : meta.members)
        if (!ReadBinaryType(m.type)) return false;
      for (MemberInfo& m : meta.members)
        if (!ReadTypeInfo(m)) return false;
    }
    if (kind == RecordType::ClassWithMembersAndTypes || kind == RecordType::ClassWithMembers) {
      // Read only to move past it, since classes are told apart by name.
      int32_t library = 0;
      if (!I32(library)) return false;
    }
    return true;
  }

  bool ReadClass(RecordType kind, Value& out, int depth) {
    int32_t id = 0;
    if (!I32(id)) return false;
    std::shared_ptr<const ClassMeta> meta;
    if (kind == RecordType::ClassWithId) {
      int32_t metadataId = 0;
      if (!I32(metadataId)) return false;
      // The metadata id is the object id of an earlier record that spelled out its class.
      auto it = metas_.find(metadataId);
      if (it == metas_.end()) return Fail(fmt::format("object {} refers to unknown class metadata {}", id, metadataId));
      meta = it->second;
    } else {
      auto fresh = std::make_shared<ClassMeta>();
      if (!ReadClassInfo(kind, *fresh)) return false;
      // Stored before the members are read, because a member nested in this object may be of the
      // same class and name this id as its metadata.
      metas_[id] = fresh;
      meta = fresh;
    }
    auto object = std::make_shared<Object>();

    object->className = meta->name;
    if (!ReadMembers(*meta, *object, depth)) return false;
    out.kind = Value::Kind::Object;
    out.object = object;
    // Registered only once all members are read. An object that refers back to itself still works,
    // as the reference is just an id.
    return Register(id, out);
  }

  bool ReadElements(int32_t id, int32_t length, const MemberInfo& type, Value& out, int depth) {
    auto object = std::make_shared<Object>();
    object->isArray = true;
    // Callers must have checked that `length` is not negative and fits the rest of the stream;
    // this reserves memory on trust in that.
    object->elements.reserve(static_cast<size_t>(length));
    while (object->elements.size() < static_cast<size_t>(length)) {
      Value value;
      int32_t nulls = 0;
      if (!ReadSlot(type, value, depth, nulls)) return false;
      if (nulls > 0) {
        // One record can fill several elements. With a length of 10 and 7 elements read, a run of
        // 3 fits and a run of 4 fails. The loop condition keeps the subtraction above zero.
        if (static_cast<size_t>(nulls) > length - object->elements.size())
          return Fail("a run of nulls overruns its array");
        object->elements.resize(object->elements.size() + static_cast<size_t>(nulls));
      } else {
        object->elements.push_back(std::move(value));
      }
    }
    out.kind = Value::Kind::Object;
    out.object = object;
    return Register(id, out);
  }

  // The least space one value takes, used to test an array's length before reserving: 1000 doubles
  // need 8000 bytes left.
  static size_t PrimitiveBytes(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16:
        return 2;
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32:
      case PrimitiveType::Single:
        return 4;
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime:
        return 8;
      default:
        return 1;  // at least a byte each
    }
  }

  /// Reads one record; `nulls` >= 0 means a run of nulls is allowed (arrays) and receives its length.
  bool ReadRecord(Value& out, int depth, RecordType& kind, int32_t& nulls) {
    if (depth > kMaxDepth) return Fail("objects nested too deeply");
    uint8_t code = 0;
    // Library records may stand in front of any record. They are skipped here so that a slot still
    // receives its actual value.
    while (true) {
      if (!U8(code)) return false;
      if (code != static_cast<uint8_t>(RecordType::BinaryLibrary)) break;
      int32_t library = 0;
      std::string name;
      if (!I32(library) || !Str(name)) return false;
    }
    kind = static_cast<RecordType>(code);
    switch (kind) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        return ReadClass(kind, out, depth);
      case RecordType::BinaryObjectString: {
        int32_t id = 0;
        if (!I32(id)) return false;
        out.kind = Value::Kind::String;
        return Str(out.text) && Register(id, out);
      }
      case RecordType::BinaryArray: {
        int32_t id = 0, rank = 0, length = 0;
        uint8_t shape = 0;
        if (!I32(id) || !U8(shape) || !I32(rank)) return false;
        if (shape > 5) return Fail(fmt::format("unknown array shape {}", shape));
        if (rank != 1) return Fail(fmt::format("an array of rank {}: only one dimension is read", rank));
        if (!Count(length, 1, "array length")) return false;
        // Shapes 3 to 5 carry a lower bound for each dimension, so one for rank 1. It is read
        // past, and elements are numbered from 0 regardless.
        if (shape >= 3) {
          int32_t lowerBound = 0;
          if (!I32(lowerBound)) return false;
        }
        MemberInfo type;
        if (!ReadBinaryType(type.type) || !ReadTypeInfo(type)) return false;
        return ReadElements(id, length, type, out, depth);
      }
      case RecordType::ArraySinglePrimitive: {
        int32_t id = 0, length = 0;
        MemberInfo type;
        type.type = BinaryType::Primitive;
        if (!I32(id) || !I32(length)) return false;
        if (!ReadPrimitiveType(type.primitive)) return false;
        if (length < 0 || static_cast<uint64_t>(length) * PrimitiveBytes(type.primitive) > Left())
          return Fail("array length is longer than the stream");
        return ReadElements(id, length, type, out, depth);
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        int32_t id = 0, length = 0;
        if (!I32(id) || !Count(length, 1, "array length")) return false;
        MemberInfo type;
        // Either type makes ReadSlot read a full record for each element, in contrast to the bare
        // values of a primitive array.
        type.type = kind == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        return ReadElements(id, length, type, out, depth);
      }
      case RecordType::MemberPrimitiveTyped: {
        // Here the type code travels with the value, for slots whose declared type does not fix
        // it.
        PrimitiveType type{};
        return ReadPrimitiveType(type) && ReadPrimitive(type, out);
      }
      case RecordType::MemberReference:
        out.kind = Value::Kind::Reference;
        // The id is not checked, since its object may not have been read yet.
        return I32(out.id);
      case RecordType::ObjectNull:
        out.kind = Value::Kind::Null;
        return true;
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        if (nulls < 0) return Fail("a run of nulls outside an array");
        if (kind == RecordType::ObjectNullMultiple) {
          if (!I32(nulls)) return false;
        } else {
          uint8_t count = 0;
          if (!U8(count)) return false;
          nulls = count;
        }
        // ReadElements takes a count of 0 to mean an ordinary element, so an empty run would add
        // one element too many.
        if (nulls < 1) return Fail("an empty run of nulls");
        return true;
      }
      case RecordType::MessageEnd:
        if (depth > 0) return Fail("the end record inside an object");
        return true;
      default:
        return Fail(fmt::format("unknown record type {}", code));
    }
  }

  std::string_view data_;
  // Never passes the end of data_, as each advance follows a successful Need; Left relies on this
  // to avoid wrapping.
  size_t pos_ = 0;
  std::string error_;
  Graph* graph_ = nullptr;
  // Keyed by the object id of the record that defined the class. Shared ownership lets all objects
  // of a class use one layout.
  std::map<int32_t, std::shared_ptr<const ClassMeta>> metas_;
};

}  // namespace

// Sets `error` only on failure. The graph holds copies of its strings, so `bytes` need not outlive
// the call.
std::optional<Graph> Parse(std::string_view bytes, std::string& error) {
  if (bytes.size() > kMaxStreamBytes) {
    error = fmt::format("{} bytes is more than a stream may hold ({})", bytes.size(), kMaxStreamBytes);
    return std::nullopt;
  }
  Graph graph;
  Parser parser(bytes);
  if (!parser.Run(graph)) {
    error = parser.error();
    return std::nullopt;
  }
  return graph;
}

}  // namespace foundation::nrbf
