/*
 * Converts between the game's progress data and the NRBF stream of a save file. Encode writes a
 * fixed sequence of records through nrbf::Writer, with object ids worked out in advance so that
 * references can point forward. Decode parses the bytes into a graph and lets SaveReader walk it
 * from the root, following references and finding members by name, so it does not depend on
 * Encode's ids or order. A save is accepted whole or not at all.
 */
#include <fmt/format.h>

#include "foundation/save/nrbf.h"
#include "foundation/save/save_data.h"

namespace foundation {

namespace {

using nrbf::BinaryType;
using nrbf::MemberInfo;
using nrbf::PrimitiveType;
using nrbf::Value;

// Must not be 0, which OfClass and the writer take to mean a system class without a library.
constexpr int32_t kLibraryId = 2;
constexpr int32_t kMapVersion = 1;
constexpr std::string_view kMapType = "Fallwise.LevelMap";
constexpr std::string_view kComparerType = "Fallwise.LevelKeyComparer";
constexpr std::string_view kPairType = "Fallwise.LevelPair";
constexpr std::string_view kPairArrayType = "Fallwise.LevelPair[]";

MemberInfo Primitive(std::string name, PrimitiveType type) {
  return {std::move(name), BinaryType::Primitive, type, {}, 0};
}
MemberInfo OfClass(std::string name, std::string_view type, int32_t library) {
  // The primitive type only fills the field; the writer ignores it for class members.
  return {std::move(name), library ? BinaryType::Class : BinaryType::SystemClass, PrimitiveType::Int32,
          std::string(type), library};
}

/// The dictionary's bucket count: a prime at least the entry count.
int32_t HashSize(size_t count) {
  auto isPrime = [](size_t n) {
    // Trial division up to the square root is enough, as a larger factor would come with a smaller
    // one.
    for (size_t d = 2; d * d <= n; ++d)
      if (n % d == 0) return false;
    return n >= 2;
  };
  // Starts at 3 even for an empty map and then climbs to the next prime: 8 entries give 11.
  size_t n = std::max<size_t>(count, 3);
  while (!isPrime(n)) ++n;
  return static_cast<int32_t>(n);
}

}  // namespace

std::string SaveFormat::Encode(int32_t resumeWorld, int32_t resumeLevel, const std::vector<bool>& worldsUnlocked,
                               const ProgressMap& progress) {
  // Ids: 1 the root, 3 the worlds array, 4 the map, 5 its comparer, 6 its pair array; pairs and keys from 7 on,
  // then the records, each written after the array that refers to them.
  nrbf::Writer w;
  w.Header(1);
  w.Library(kLibraryId, kLibrary);
  const MemberInfo root[] = {Primitive("resumeWorld", PrimitiveType::Int32),
                             Primitive("resumeLevel", PrimitiveType::Int32),
                             {"worldsUnlocked", BinaryType::PrimitiveArray, PrimitiveType::Boolean, {}, 0},
                             OfClass("progress", kMapType, 0)};
  w.ClassWithMembersAndTypes(1, kSaveDataType, root, kLibraryId);
  // From here to the second reference are the root's four values, which must match the order of
  // `root` above. The objects 3 and 4 follow later.
  w.Int32(resumeWorld);
  w.Int32(resumeLevel);
  w.Reference(3);
  w.Reference(4);
  w.BoolArray(3, worldsUnlocked);

  const MemberInfo map[] = {Primitive("Version", PrimitiveType::Int32), OfClass("Comparer", kComparerType, 0),
                            Primitive("HashSize", PrimitiveType::Int32), OfClass("KeyValuePairs", kPairArrayType, 0)};
  w.ClassWithMembersAndTypes(4, kMapType, map, 0);
  w.Int32(kMapVersion);
  w.Reference(5);
  w.Int32(HashSize(progress.size()));
  w.Reference(6);
  // This class has no members, so the record is complete without any values.
  w.ClassWithMembersAndTypes(5, kComparerType, {}, 0);

  const int32_t count = static_cast<int32_t>(progress.size());
  w.ClassArray(6, count, kPairType);
  const MemberInfo pair[] = {OfClass("key", kLevelKeyType, kLibraryId), OfClass("value", kLevelRecordType, kLibraryId)};
  const MemberInfo key[] = {Primitive("world", PrimitiveType::Int32), Primitive("level", PrimitiveType::Int32)};
  // Pairs and keys take two ids per entry, and records start after them. With 3 entries, pairs are
  // 7, 9 and 11, keys 8, 10 and 12, and records 13 to 15.
  const int32_t firstRecord = 7 + 2 * count;
  int32_t index = 0;
  for (const auto& [k, record] : progress) {
    const int32_t pairId = 7 + 2 * index;
    // Only the first pair and key spell out their classes. Later ones name 7 and 8 as metadata, so
    // the first entry must be written before them.
    if (index == 0) {
      w.ClassWithMembersAndTypes(pairId, kPairType, pair, 0);
      w.ClassWithMembersAndTypes(pairId + 1, kLevelKeyType, key, kLibraryId);
    } else {
      w.ClassWithId(pairId, 7);
      w.ClassWithId(pairId + 1, 8);
    }
    // The key sits inline in the pair, so its two numbers come first and complete it. The
    // reference after them is the pair's second member, `value`.
    w.Int32(k.world);
    w.Int32(k.level);
    w.Reference(firstRecord + index);
    ++index;
  }
  const MemberInfo levelRecord[] = {
      Primitive("unlocked", PrimitiveType::Boolean), Primitive("bestMoves", PrimitiveType::Int32),
      Primitive("stars", PrimitiveType::Int32), Primitive("completed", PrimitiveType::Boolean)};
  index = 0;
  // Walks the same map in the same order as the loop above, which is what gives each record the id
  // its pair refers to.
  for (const auto& [k, record] : progress) {
    if (index == 0)
      w.ClassWithMembersAndTypes(firstRecord, kLevelRecordType, levelRecord, kLibraryId);
    else
      w.ClassWithId(firstRecord + index, firstRecord);
    w.Bool(record.unlocked);
    w.Int32(record.bestMoves);
    w.Int32(record.stars);
    w.Bool(record.completed);
    ++index;
  }
  w.End();
  return w.bytes();
}

namespace {

/// Picks the save types out of a parsed graph, checking every kind and range on the way.
class SaveReader {
 public:
  explicit SaveReader(const nrbf::Graph& graph) : graph_(graph) {}

  bool Read(SaveData& out) {
    const nrbf::Object* root = ObjectOf(graph_.Root(), "the root");
    if (!root) return false;
    // Checked before any member, so that a valid stream of some other class is reported by its
    // class name.
    if (root->className != SaveFormat::kSaveDataType)
      return Fail(fmt::format("the root is a {}, not a save", root->className));
    if (!Int(*root, "resumeWorld", out.resumeWorld) || !Int(*root, "resumeLevel", out.resumeLevel)) return false;
    const nrbf::Object* worlds = ObjectOf(Member(*root, "worldsUnlocked"), "worldsUnlocked");
    // If ObjectOf has already reported a more exact reason, Fail keeps that one.
    if (!worlds || !worlds->isArray) return Fail("worldsUnlocked is not an array");
    for (const Value& v : worlds->elements) {
      if (v.kind != Value::Kind::Bool) return Fail("worldsUnlocked holds a value that is not a bool");
      out.worldsUnlocked.push_back(v.integer != 0);
    }
    const nrbf::Object* map = ObjectOf(Member(*root, "progress"), "progress");
    if (!map) return false;
    // Only the pairs are used; the map's version, comparer and hash size are not looked at.
    const nrbf::Object* pairs = ObjectOf(Member(*map, "KeyValuePairs"), "the progress entries");
    if (!pairs || !pairs->isArray) return Fail("the progress entries are not an array");
    // `progress` is a vector in file order and would take a repeated key without notice, so the
    // keys are tracked separately.
    std::map<LevelKey, bool> seen;
    for (const Value& element : pairs->elements) {
      const nrbf::Object* pair = ObjectOf(&element, "a progress entry");
      if (!pair) return false;
      const nrbf::Object* key = ObjectOf(Member(*pair, "key"), "a progress key");
      // Skipped when the key failed, so one null test covers both.
      const nrbf::Object* value = key ? ObjectOf(Member(*pair, "value"), "a progress record") : nullptr;
      if (!value) return false;
      LevelKey k;
      LevelRecord r;
      if (!Int(*key, "world", k.world) || !Int(*key, "level", k.level) || !Bool(*value, "unlocked", r.unlocked) ||
          !Int(*value, "bestMoves", r.bestMoves) || !Int(*value, "stars", r.stars) ||
          !Bool(*value, "completed", r.completed))
        return false;
      if (!seen.emplace(k, true).second) return Fail(fmt::format("level ({}, {}) appears twice", k.world, k.level));
      out.progress.emplace_back(k, r);
    }
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  bool Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
  }
  const Value* Member(const nrbf::Object& object, std::string_view name) {
    const Value* v = object.Member(name);
    if (!v) Fail(fmt::format("{} has no member {}", object.className, name));
    return v;
  }
  // A null input returns without a message, because Member has already set one; for the root,
  // Parse has made sure that it exists.
  const nrbf::Object* ObjectOf(const Value* value, std::string_view what) {
    if (!value) return nullptr;
    const Value* resolved = graph_.Resolve(*value);
    if (!resolved || resolved->kind != Value::Kind::Object || !resolved->object) {
      Fail(fmt::format("{} is missing or not an object", what));
      return nullptr;
    }
    return resolved->object.get();
  }
  bool Int(const nrbf::Object& object, std::string_view name, int32_t& out) {
    const Value* v = Member(object, name);
    if (!v) return false;
    // Tests the 64-bit value before narrowing: a UInt32 of 3000000000 is refused instead of
    // turning negative, while a smaller integer type holding 5 passes.
    if (v->kind != Value::Kind::Integer || v->integer < INT32_MIN || v->integer > INT32_MAX)
      return Fail(fmt::format("{}.{} is not a 32-bit integer", object.className, name));
    out = static_cast<int32_t>(v->integer);
    return true;
  }
  bool Bool(const nrbf::Object& object, std::string_view name, bool& out) {
    const Value* v = Member(object, name);
    if (!v) return false;
    if (v->kind != Value::Kind::Bool) return Fail(fmt::format("{}.{} is not a bool", object.className, name));
    out = v->integer != 0;
    return true;
  }

  // Not owned: the graph must outlive the reader, and so must the object pointers taken from it.
  const nrbf::Graph& graph_;
  std::string error_;
};

}  // namespace

std::optional<SaveData> SaveFormat::Decode(std::string_view bytes, std::string& error) {
  std::optional<nrbf::Graph> graph = nrbf::Parse(bytes, error);
  if (!graph) return std::nullopt;
  // Filled step by step while reading, so a failure leaves it partial; it is dropped then and only
  // the error gets out.
  SaveData data;
  SaveReader reader(*graph);
  if (!reader.Read(data)) {
    error = reader.error();
    return std::nullopt;
  }
  return data;
}

}  // namespace foundation
