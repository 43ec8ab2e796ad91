/*
 * Runs a persistent call by looking its method up by name, first on the target component, then on
 * the components of the game object, and passes either the stored argument or the event's value.
 */
#include "engine/core/event.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine::detail {

void LogListenerError(const Object* target, const char* what) {
  Debug::LogException(what, target ? target->DebugPath() : std::string());
}

void PersistentCall::Invoke(const Argument& dynamic) const {
  // An object argument that has died still counts as stored, so the method gets null and not the
  // event's value.
  const Argument given = passesObject ? Argument(objectArgument.Get()) : argument;
  const Argument& passed = std::holds_alternative<std::monostate>(given) ? dynamic : given;
  Object* object = target.Get();
  // A target that is unset or destroyed ends the call silently; only a live target without the
  // method logs an error.
  if (!object) return;
  // A call may name a game object: the first component with the method answers.
  auto call = [&](Component& c) {
    if (const MethodInfo* m = c.Type().FindMethod(method)) {
      World::Guard(c, [&] { m->invoke(c, passed); });
      return true;
    }
    return false;
  };
  if (auto* c = dynamic_cast<Component*>(object)) {
    if (call(*c)) return;
    object = &c->gameObject();
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    for (size_t i = 0; i < go->components().size(); ++i)
      if (call(*go->components()[i])) return;
  }
  Debug::LogError("no method '" + method + "' to call", object->DebugPath());
}

}  // namespace engine::detail
