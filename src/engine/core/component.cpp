#include "engine/core/component.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }
std::string Component::DebugPath() const {
  return (gameObject_ ? gameObject_->DebugPath() : std::string("?")) + " (" + (type_ ? type_->name() : "?") + ")";
}
void Component::SendMessage(std::string_view name, const Argument& argument) const {
  gameObject_->SendMessage(name, argument);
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
  if (!isActive_) {
    Debug::LogError("a coroutine cannot start on an inactive or disabled behaviour", DebugPath());
    return result;
  }
  auto state = routine.Release(handle(), false);
  if (!state) return result;
  result.routine = state;
  detail::Scheduler::Instance().Start(state);
  return result;
}

CoroutineHandle Behaviour::StartCoroutine(std::string_view name) {
  const MethodInfo* m = Type().FindMethod(name);
  if (!m || !m->isCoroutine) {
    Debug::LogError(fmt::format("{} has no coroutine method '{}'", Type().name(), name), DebugPath());
    return {};
  }
  m->invoke(*this, {});
  return {};
}

void detail::StartNamedCoroutine(Object& owner, Coroutine routine, const std::string& name) {
  auto* b = dynamic_cast<Behaviour*>(&owner);
  if (!b || !b->isActive_) {
    Debug::LogError("a coroutine cannot start on an inactive or disabled behaviour", owner.DebugPath());
    return;
  }
  auto state = routine.Release(b->handle(), false);
  if (!state) return;
  state->name = name;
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
