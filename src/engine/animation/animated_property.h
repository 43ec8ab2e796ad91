#pragma once
// A clip's property found on an animated tree: what a curve or object curve writes, resolved once.
#include <cstdint>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/core/game_object.h"

namespace engine {

class AnimatedProperty {
 public:
  /// Finds `binding` below `root`. False, with `why` set, when the object, component or field is not there, or
  /// the field cannot take this kind of curve.
  bool Bind(GameObject& root, const CurveBinding& binding, bool reference, std::string& why);

  /// False once the target died.
  bool alive() const { return target_.Get() != nullptr; }
  /// Takes objects (SetObject) rather than numbers (Set).
  bool isReference() const { return kind_ == Kind::Reference; }
  float Get() const;
  void Set(float value) const;
  void SetObject(Object* value) const;
  /// The object whose behaviours hear that animation wrote to it.
  GameObject* object() const { return object_.Get(); }
  /// Equal for two bindings that write the same number (or reference) of the same target.
  struct Key {
    ObjectHandle target;
    const void* field;
    int channel;
    bool operator==(const Key&) const = default;
  };
  Key key() const {
    return {target_.handle(), field_ ? static_cast<const void*>(field_) : nullptr,
            channel_ + 8 * static_cast<int>(kind_)};
  }

 private:
  enum class Kind : uint8_t { Field, Reference, LocalPosition, LocalEulerAngles, LocalScale, Enabled, Active };
  Ref<Object> target_;
  Ref<GameObject> object_;
  const FieldInfo* field_ = nullptr;
  int channel_ = 0;
  Kind kind_ = Kind::Field;
};

}  // namespace engine
