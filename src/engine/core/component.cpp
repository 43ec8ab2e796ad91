#include "engine/core/component.h"

#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

#include <cstdlib>
#include <new>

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
    FreeNode*& head = free_[Class(size)];
    if (!head) Refill(Class(size));
    FreeNode* node = head;
    head = node->next;
    return node;
  }
  void Free(void* p, size_t size) noexcept {
    if (!p) return;
    if (size > kMaxPooled) {
      ::operator delete(p);
      return;
    }
    auto* node = static_cast<FreeNode*>(p);
    node->next = free_[Class(size)];
    free_[Class(size)] = node;
  }

 private:
  struct FreeNode {
    FreeNode* next;
  };
  static size_t Class(size_t size) { return (size + kGranule - 1) / kGranule; }
  void Refill(size_t sizeClass) {
    const size_t stride = sizeClass * kGranule;
    char* chunk = static_cast<char*>(::operator new(kChunk));
    // Hand out the chunk's cells in address order.
    FreeNode* head = nullptr;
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
void Component::operator delete(void* pointer, size_t size) noexcept { Slabs().Free(pointer, size); }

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

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

// ---- Behaviour ----

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled || IsDestroyed()) return;
  enabled_ = enabled;
  World::Get().OnEnabledChanged(*this);
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
  CoroutineHandle result;
  // Awake runs before the behaviour counts as active; a routine started there runs as well.
  if (!isActive_ && !(enabled_ && gameObject().activeInHierarchy())) {
    Debug::LogError("a coroutine cannot start on an inactive or disabled behaviour", DebugPath());
    return result;
  }
  auto state = routine.Release(handle(), false);
  if (!state) return result;
  result.routine = state;
  detail::Scheduler::Instance().Start(state);
  return result;
}

namespace {
/// Where the coroutine started by name from StartCoroutine(name) leaves its handle; null for starts by other
/// callers of the method (a call by name from content).
CoroutineHandle* namedStartResult = nullptr;
}  // namespace

CoroutineHandle Behaviour::StartCoroutine(std::string_view name) {
  const MethodInfo* m = Type().FindMethod(name);
  if (!m || !m->isCoroutine) {
    Debug::LogError(fmt::format("{} has no coroutine method '{}'", Type().name(), name), DebugPath());
    return {};
  }
  CoroutineHandle result;
  CoroutineHandle* outer = std::exchange(namedStartResult, &result);
  m->invoke(*this, {});
  namedStartResult = outer;
  return result;
}

void detail::StartNamedCoroutine(Object& owner, Coroutine routine, const std::string& name) {
  auto* b = dynamic_cast<Behaviour*>(&owner);
  if (!b || (!b->isActive_ && !(b->enabled_ && b->gameObject().activeInHierarchy()))) {
    Debug::LogError("a coroutine cannot start on an inactive or disabled behaviour", owner.DebugPath());
    return;
  }
  auto state = routine.Release(b->handle(), false);
  if (!state) return;
  state->name = name;
  // Taken before the first step runs, so that a start by name inside it keeps its own handle.
  if (namedStartResult) std::exchange(namedStartResult, nullptr)->routine = state;
  detail::Scheduler::Instance().Start(state);
}

void Behaviour::StopCoroutine(const CoroutineHandle& handle) {
  if (auto r = handle.routine.lock(); r && r->owner == this->handle()) detail::Scheduler::Instance().Stop(*r);
}

void Behaviour::StopCoroutine(std::string_view name) {
  std::string n(name);
  detail::Scheduler::Instance().StopCoroutinesOf(handle(), &n);
}

void Behaviour::StopAllCoroutines() { detail::Scheduler::Instance().StopCoroutinesOf(handle()); }

void Behaviour::Invoke(std::string_view name, float delay) {
  World::Get().AddInvoke(*this, std::string(name), delay, 0);
}
void Behaviour::InvokeRepeating(std::string_view name, float delay, float interval) {
  World::Get().AddInvoke(*this, std::string(name), delay, std::max(interval, 0.0001f));
}
void Behaviour::CancelInvoke() { World::Get().CancelInvokes(*this, nullptr); }
void Behaviour::CancelInvoke(std::string_view name) {
  std::string n(name);
  World::Get().CancelInvokes(*this, &n);
}
bool Behaviour::IsInvoking(std::string_view name) const { return World::Get().HasInvoke(*this, name); }

}  // namespace engine
