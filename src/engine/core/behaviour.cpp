#include "engine/core/behaviour.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "engine/core/world.h"

namespace engine {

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

void Behaviour::Invoke(std::string_view name, float delay) { World::Get().AddInvoke(*this, std::string(name), delay); }

}  // namespace engine
