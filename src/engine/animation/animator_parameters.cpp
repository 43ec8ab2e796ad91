// The animator's parameters: read and written by name or by hash, checked against the controller.
#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Gives the words the controller file uses for the types, so warnings match what its author wrote.
const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

}  // namespace

// Turns a name into an index that serves both the controller's parameters and values_, or logs a
// warning and gives -1. The accessors index values_ without a bounds check, so the two lists must
// stay parallel. `call` is the public method's name, used only in the message.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* call) const {
  // Must come before the lookup, so that values_ belongs to the controller being searched. It may
  // rebuild the mutable runtime state, so even a const getter can change the animator.
  Ensure();
  const AnimatorController* c = controller_.Get();
  int index = c ? c->FindParameter(name) : -1;
  if (index < 0) {
    Debug::LogWarning(fmt::format("Animator.{}: there is no parameter '{}'{}", call, name,
                                  c ? " in the controller '" + c->name() + "'" : " (the animator has no controller)"),
                      DebugPath());
    return -1;
  }
  AnimatorParameterType actual = c->parameters[static_cast<size_t>(index)].type;
  // Types must match exactly, with no conversion: GetFloat on an int parameter is refused, and so
  // is GetBool on a trigger, though both of those keep their value in `b`.
  if (actual != type) {
    Debug::LogWarning(
        fmt::format("Animator.{}: '{}' is a {} parameter, not a {}", call, name, TypeName(actual), TypeName(type)),
        DebugPath());
    return -1;
  }
  return index;
}

// The same contract as Parameter, but one message covers both an unknown hash and a wrong type.
int Animator::ParameterByHash(int hash, AnimatorParameterType type, const char* call) const {
  Ensure();
  const AnimatorController* c = controller_.Get();
  int index = c ? c->FindParameterHash(hash) : -1;
  // An index of 0 or more implies a controller, so `c` is only dereferenced when it is not null.
  if (index < 0 || c->parameters[static_cast<size_t>(index)].type != type) {
    Debug::LogWarning(fmt::format("Animator.{}: there is no {} parameter with the hash {}", call, TypeName(type), hash),
                      DebugPath());
    return -1;
  }
  return index;
}

// A failed lookup also reads as false; only the logged warning tells the two apart.
bool Animator::GetBool(std::string_view name) const {
  int i = Parameter(name, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && values_[static_cast<size_t>(i)].b;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, AnimatorParameterType::Bool, "SetBool"); i >= 0)
    values_[static_cast<size_t>(i)].b = value;
}
// A failed lookup gives 0, not the declared default: with "speed" defaulting to 1, a misspelt name
// still reads 0.
float Animator::GetFloat(std::string_view name) const {
  int i = Parameter(name, AnimatorParameterType::Float, "GetFloat");
  return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, AnimatorParameterType::Float, "SetFloat"); i >= 0)
    values_[static_cast<size_t>(i)].f = value;
}
int Animator::GetInteger(std::string_view name) const {
  int i = Parameter(name, AnimatorParameterType::Int, "GetInteger");
  return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Parameter(name, AnimatorParameterType::Int, "SetInteger"); i >= 0)
    values_[static_cast<size_t>(i)].i = value;
}
// A trigger is a flag, not a counter: setting it twice before a transition uses it is the same as
// setting it once.
void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0)
    values_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0)
    values_[static_cast<size_t>(i)].b = false;
}
// The hash overloads take StringToHash of the bare parameter name. The number is not an index, so
// passing 0 does not mean the first parameter.
bool Animator::GetBool(int hash) const {
  int i = ParameterByHash(hash, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && values_[static_cast<size_t>(i)].b;
}
void Animator::SetBool(int hash, bool value) {
  if (int i = ParameterByHash(hash, AnimatorParameterType::Bool, "SetBool"); i >= 0)
    values_[static_cast<size_t>(i)].b = value;
}
float Animator::GetFloat(int hash) const {
  int i = ParameterByHash(hash, AnimatorParameterType::Float, "GetFloat");
  return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}
// Does nothing beyond the warning when the hash does not lead to a float parameter, as with the
// other setters.
void Animator::SetFloat(int hash, float value) {
  if (int i = ParameterByHash(hash, AnimatorParameterType::Float, "SetFloat"); i >= 0)
    values_[static_cast<size_t>(i)].f = value;
}
int Animator::GetInteger(int hash) const {
  int i = ParameterByHash(hash, AnimatorParameterType::Int, "GetInteger");
  return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}
void Animator::SetInteger(int hash, int value) {
  if (int i = ParameterByHash(hash, AnimatorParameterType::Int, "SetInteger"); i >= 0)
    values_[static_cast<size_t>(i)].i = value;
}
void Animator::SetTrigger(int hash) {
  if (int i = ParameterByHash(hash, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0)
    values_[static_cast<size_t>(i)].b = true;
}
// Clearing a trigger that is not set changes nothing.
void Animator::ResetTrigger(int hash) {
  if (int i = ParameterByHash(hash, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0)
    values_[static_cast<size_t>(i)].b = false;
}
// Ensure runs first so that the count belongs to the present controller, not to the one the values
// were last made for.
int Animator::parameterCount() const {
  Ensure();
  return static_cast<int>(values_.size());
}

}  // namespace engine
