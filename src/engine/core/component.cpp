/*
 * Supplies the memory for components and forwards their common queries to the owning GameObject.
 * Allocation rounds a size up to a class and pops a cell from that class's free list, carving a
 * new chunk when the list is empty; deletion pushes the cell back. The lists have no lock, so
 * components must be created and deleted by one thread at a time.
 */
#include "engine/core/component.h"

#include <cstddef>
#include <new>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

namespace {
// A free list per 16-byte size class; chunks are never returned (components are recycled).
class ComponentSlabs {
 public:
  static constexpr size_t kGranule = 16;
  static constexpr size_t kMaxPooled = 1024;
  static constexpr size_t kChunk = 64 * 1024;

  void* Allocate(size_t size) {
    if (size > kMaxPooled) return ::operator new(size);
    // A reference to the list's slot, so the head that Refill stores is visible here without
    // another lookup.
    FreeNode*& head = free_[Class(size)];
    if (!head) Refill(Class(size));
    FreeNode* node = head;
    head = node->next;
    return node;
  }
  void Free(void* p, size_t size) noexcept {
    if (!p) return;
    // Must use the same limit as Allocate, so that large blocks go back to the global heap and
    // never enter a list.
    if (size > kMaxPooled) {
      ::operator delete(p);
      return;
    }
    // The link lives inside the freed cell itself. The list is last in, first out, so the next
    // allocation of this class reuses this cell.
    auto* node = static_cast<FreeNode*>(p);
    node->next = free_[Class(size)];
    free_[Class(size)] = node;
  }

 private:
  struct FreeNode {
    FreeNode* next;
  };
  // Rounds up: 40 bytes give (40 + 15) / 16 = 3, a 48-byte cell; 1024 gives 64, the last index of
  // free_.
  static size_t Class(size_t size) { return (size + kGranule - 1) / kGranule; }
  void Refill(size_t sizeClass) {
    const size_t stride = sizeClass * kGranule;
    char* chunk = static_cast<char*>(::operator new(kChunk));
    // Hand out the chunk's cells in address order.
    FreeNode* head = nullptr;
    // Pushing from the last whole cell down leaves the lowest address at the head. With a stride
    // of 48, 1365 cells fit, offset starts at 65520 and the last 16 bytes stay unused. Offset is
    // unsigned, and the test against stride ends the loop at 0 before it could wrap.
    for (size_t offset = (kChunk / stride) * stride; offset >= stride; offset -= stride) {
      auto* node = reinterpret_cast<FreeNode*>(chunk + offset - stride);
      node->next = head;
      head = node;
    }
    free_[sizeClass] = head;
  }
  FreeNode* free_[kMaxPooled / kGranule + 1] = {};
};

ComponentSlabs& Slabs() {
  static ComponentSlabs* slabs = new ComponentSlabs();  // outlives every component
  return *slabs;
}
}  // namespace

void* Component::operator new(size_t size) { return Slabs().Allocate(size); }
// The size selects the list, so it has to round to the same class as the size given to operator
// new.
void Component::operator delete(void* pointer, size_t size) noexcept { Slabs().Free(pointer, size); }

// Like the other forwards, this needs an attached component: gameObject_ is dereferenced without a
// check. DebugPath alone accepts a detached one, printing "?" for what is not set.
Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }
std::string Component::DebugPath() const {
  return (gameObject_ ? gameObject_->DebugPath() : std::string("?")) + " (" + (type_ ? type_->name() : "?") + ")";
}
void Component::SendMessage(std::string_view name, const Argument& argument, SendMessageOptions options) const {
  gameObject_->SendMessage(name, argument, options);
}

}  // namespace engine
