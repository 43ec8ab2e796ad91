/*
 * Appends MS-NRBF records to bytes_ in the order of the calls. The caller keeps the stream well
 * formed: Header first, an object's member values right after its class record in the declared
 * order, and End last.
 */
#include "foundation/save/nrbf.h"

namespace foundation::nrbf {

void Writer::Int32(int32_t value) {
  // Shifts an unsigned copy and writes the low byte first, so 300 becomes 2C 01 00 00 and -1
  // becomes four FF bytes.
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(bits >> shift));
}

void Writer::Bool(bool value) { Byte(value ? 1 : 0); }

void Writer::String(std::string_view value) {
  // The length is a 7-bit varint: low groups first, the high bit set on every byte but the last.
  auto length = static_cast<uint32_t>(value.size());
  // The test comes last so that an empty string still writes its single zero length byte. A length
  // of 300 becomes AC 02.
  do {
    uint8_t part = length & 0x7f;
    length >>= 7;
    Byte(length ? (part | 0x80) : part);
  } while (length);
  bytes_.append(value);
}

void Writer::Header(int32_t rootId) {
  Byte(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
  Int32(rootId);
  Int32(-1);  // header id
  Int32(1);   // major version
  Int32(0);   // minor version
}

void Writer::Library(int32_t id, std::string_view name) {
  Byte(static_cast<uint8_t>(RecordType::BinaryLibrary));
  Int32(id);
  String(name);
}

void Writer::MemberTypes(std::span<const MemberInfo> members) {
  // All type codes go before any extra information, the order in which the reader's ReadClassInfo
  // takes them.
  for (const MemberInfo& m : members) Byte(static_cast<uint8_t>(m.type));
  for (const MemberInfo& m : members) {
    switch (m.type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        Byte(static_cast<uint8_t>(m.primitive));
        break;
      case BinaryType::SystemClass:
        String(m.className);
        break;
      case BinaryType::Class:
        String(m.className);
        Int32(m.libraryId);
        break;
      default:
        break;
    }
  }
}

void Writer::ClassWithMembersAndTypes(int32_t id, std::string_view name, std::span<const MemberInfo> members,
                                      int32_t libraryId) {
  // A library id of 0 means a system class: the record code changes and the id at the end is left
  // out. A real library therefore needs a nonzero id.
  Byte(static_cast<uint8_t>(libraryId ? RecordType::ClassWithMembersAndTypes
                                      : RecordType::SystemClassWithMembersAndTypes));
  Int32(id);
  String(name);
  Int32(static_cast<int32_t>(members.size()));
  for (const MemberInfo& m : members) String(m.name);
  MemberTypes(members);
  if (libraryId) Int32(libraryId);
}

// `metadataId` must be the id of an object already written with its full class record, whose
// layout the values that follow must match.
void Writer::ClassWithId(int32_t id, int32_t metadataId) {
  Byte(static_cast<uint8_t>(RecordType::ClassWithId));
  Int32(id);
  Int32(metadataId);
}

void Writer::Reference(int32_t id) {
  Byte(static_cast<uint8_t>(RecordType::MemberReference));
  Int32(id);
}

void Writer::Null() { Byte(static_cast<uint8_t>(RecordType::ObjectNull)); }

void Writer::BoolArray(int32_t id, const std::vector<bool>& values) {
  Byte(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
  Int32(id);
  Int32(static_cast<int32_t>(values.size()));
  Byte(static_cast<uint8_t>(PrimitiveType::Boolean));
  for (bool v : values) Bool(v);
}

// Writes only the array's head. The caller must follow it with records for exactly `length`
// elements.
void Writer::ClassArray(int32_t id, int32_t length, std::string_view elementClass) {
  Byte(static_cast<uint8_t>(RecordType::BinaryArray));
  Int32(id);
  Byte(0);  // a single-dimension array from index 0
  Int32(1);
  Int32(length);
  Byte(static_cast<uint8_t>(BinaryType::SystemClass));
  String(elementClass);
}

void Writer::End() { Byte(static_cast<uint8_t>(RecordType::MessageEnd)); }

}  // namespace foundation::nrbf
