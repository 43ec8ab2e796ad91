/*
 * Keeps the table that turns object handles into pointers. Construction claims a slot and records
 * its index and generation in the handle; MarkDestroyed empties the slot and raises the
 * generation. Find compares generations, so an old handle stays null even after its slot is
 * reused.
 */
#include "engine/core/object.h"

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace engine {

namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
// Slot 0 is never used, so a default handle is always null.
struct ObjectTable {
  std::vector<Slot> slots{Slot{}};
  std::vector<uint32_t> free;
  size_t live = 0;
};
ObjectTable& Table() {
  static ObjectTable table;
  return table;
}
}  // namespace

Object::Object() {
  ObjectTable& t = Table();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  t.slots[index].object = this;
  handle_ = {index, t.slots[index].generation};
  ++t.live;
}

Object::~Object() { MarkDestroyed(); }

void Object::MarkDestroyed() {
  // World may mark an object before its destructor does so again. Without this test the index
  // would enter the free list twice and two objects could share a slot.
  if (destroyed_) return;
  destroyed_ = true;
  ObjectTable& t = Table();
  Slot& slot = t.slots[handle_.index];
  slot.object = nullptr;
  // Handle {5, 1} stops matching once slot 5 reaches generation 2, which its next occupant
  // receives.
  ++slot.generation;
  t.free.push_back(handle_.index);
  --t.live;
}

Object* Object::Find(ObjectHandle handle) {
  ObjectTable& t = Table();
  if (handle.index == 0 || handle.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[handle.index];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

size_t Object::LiveCount() { return Table().live; }

void ThrowNullReference(const std::type_info& type) {
  throw NullReferenceError(fmt::format("NullReferenceError: a {} reference is null or its object was destroyed",
                                       TypeRegistry::ShortName(type)));
}

}  // namespace engine
