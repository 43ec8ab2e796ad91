/*
 * Resolves a clip's binding to a live target once, so that later reads and writes need no lookup
 * by name. Bind goes from path to object, then to component, then to field, and leaves its result
 * in target_, kind_, channel_ and, for described fields, field_. Get and Set choose the accessor
 * by kind_; SetObject serves reference properties alone. Bind must succeed first, and once the
 * target has died reads give 0 and writes do nothing.
 */
#include "engine/animation/animated_property.h"

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

/// "color.a" -> ("color", "a"); "sprite" -> ("sprite", "").
std::pair<std::string_view, std::string_view> SplitField(std::string_view field) {
  // Splits at the first dot only, so "a.b.c" gives ("a", "b.c"). Both parts are views into the
  // argument and must not outlive its text.
  size_t dot = field.find('.');
  if (dot == std::string_view::npos) return {field, {}};
  return {field.substr(0, dot), field.substr(dot + 1)};
}

// Maps "x", "y", "z" to 0, 1, 2 and everything else to -1. The size test also keeps channel[0]
// from being read on an empty view.
int VectorChannel(std::string_view channel) {
  if (channel.size() != 1) return -1;
  size_t at = std::string_view("xyz").find(channel[0]);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

Component* FindComponent(GameObject& object, std::string_view typeName) {
  if (typeName == "Transform") return &object.transform();  // whatever kind of transform it has
  const TypeDescriptor* type = TypeRegistry::Find(typeName);
  for (const auto& c : object.components()) {
    // A registered type also matches components derived from it; an unregistered name must equal
    // the component's own type name. The first match in component order wins.
    if (type ? c->Type().IsA(*type) : c->Type().name() == typeName) return c.get();
  }
  return nullptr;
}

}  // namespace

bool AnimatedProperty::Bind(GameObject& root, const CurveBinding& binding, bool reference, std::string& why) {
  // Cleared first and set again only on success, so after a failed Bind alive() is false even if
  // an earlier one had worked.
  target_ = nullptr;
  // An empty path means the root itself.
  Transform* found = binding.path.empty() ? &root.transform() : root.transform().Find(binding.path);
  if (!found) {
    why = "there is no object '" + binding.path + "' below it";
    return false;
  }
  GameObject& object = found->gameObject();
  object_ = &object;
  auto [name, channel] = SplitField(binding.field);
  // A game object is not among its own components, so it is handled before the component lookup.
  if (binding.component == "GameObject") {
    if (reference || name != "active" || !channel.empty()) {
      why = "a game object's only animated property is \"active\"";
      return false;
    }
    kind_ = Kind::Active;
    target_ = &object;
    return true;
  }
  Component* component = FindComponent(object, binding.component);
  if (!component) {
    why = "'" + object.name() + "' has no " + binding.component;
    return false;
  }
  // Only a Behaviour can be switched this way; for other components "enabled" goes on to the
  // lookup of described fields.
  if (!reference && name == "enabled" && channel.empty() && dynamic_cast<Behaviour*>(component)) {
    kind_ = Kind::Enabled;
    target_ = component;
    return true;
  }
  if (dynamic_cast<Transform*>(component) && !reference) {
    // These three vectors are written through the transform's setters. Any other name falls
    // through to the described fields below.
    kind_ = name == "localPosition"      ? Kind::LocalPosition
            : name == "localEulerAngles" ? Kind::LocalEulerAngles
            : name == "localScale"       ? Kind::LocalScale
                                         : Kind::Field;
    if (kind_ != Kind::Field) {
      // "localPosition.y" gives channel 1. A bare "localPosition" gives -1 and is refused, since a
      // curve carries one number and not a whole vector.
      channel_ = VectorChannel(channel);
      if (channel_ < 0) {
        why = "a transform's " + std::string(name) + " is animated by its x, y or z";
        return false;
      }
      target_ = component;
      return true;
    }
  }
  const FieldInfo* field = component->Type().FindField(name);
  if (!field) {
    why = binding.component + " has no described field '" + std::string(name) + "'";
    return false;
  }
  field_ = field;
  if (reference) {
    // A reference is replaced as a whole, so a channel after the name is refused too.
    if (!field->ReferenceType() || !channel.empty()) {
      why = binding.component + "." + std::string(name) + " is not a reference field";
      return false;
    }
    kind_ = Kind::Reference;
  } else {
    kind_ = Kind::Field;
    channel_ = field->FindChannel(channel);
    if (channel_ < 0) {
      why = binding.component + "." + binding.field + " is not a number that a curve can write";
      return false;
    }
  }
  target_ = component;
  return true;
}

// Switches read as 1 or 0, the same scale that Set takes. A reference has no number and reads as
// 0. The casts rely on Bind having set kind_ to suit target_.
float AnimatedProperty::Get() const {
  Object* target = target_.Get();
  if (!target) return 0;
  switch (kind_) {
    case Kind::Field:
      return field_->GetChannel(*target, channel_);
    case Kind::LocalPosition:
      return static_cast<Transform*>(target)->localPosition()[channel_];
    case Kind::LocalEulerAngles:
      return static_cast<Transform*>(target)->localEulerAngles()[channel_];
    case Kind::LocalScale:
      return static_cast<Transform*>(target)->localScale()[channel_];
    case Kind::Enabled:
      return static_cast<Behaviour*>(target)->enabled() ? 1.0f : 0.0f;
    case Kind::Active:
      return static_cast<GameObject*>(target)->activeSelf() ? 1.0f : 0.0f;
    case Kind::Reference:
      break;
  }
  return 0;
}

void AnimatedProperty::Set(float value) const {
  Object* target = target_.Get();
  if (!target) return;
  switch (kind_) {
    case Kind::Field:
      field_->SetChannel(*target, channel_, value);
      break;
    case Kind::LocalPosition: {
      auto* t = static_cast<Transform*>(target);
      Vector3 v = t->localPosition();
      // One axis changes and the other two keep their current values. An equal value skips the
      // setter, so a flat stretch of a curve does not call it again and again.
      if (v[channel_] != value) {
        v[channel_] = value;
        t->SetLocalPosition(v);
      }
      break;
    }
    case Kind::LocalEulerAngles: {
      auto* t = static_cast<Transform*>(target);
      Vector3 v = t->localEulerAngles();
      // Unlike position and scale, the angles are set even when the value is the same.
      v[channel_] = value;
      t->SetLocalEulerAngles(v);
      break;
    }
    case Kind::LocalScale: {
      auto* t = static_cast<Transform*>(target);
      Vector3 v = t->localScale();
      if (v[channel_] != value) {
        v[channel_] = value;
        t->SetLocalScale(v);
      }
      break;
    }
    case Kind::Enabled: {
      auto* b = static_cast<Behaviour*>(target);
      // The curve's number becomes a switch at 0.5: 0.49 is off, 0.5 is on. SetEnabled is called
      // only when the state changes, not on every sample.
      if (b->enabled() != (value >= 0.5f)) b->SetEnabled(value >= 0.5f);
      break;
    }
    case Kind::Active: {
      auto* o = static_cast<GameObject*>(target);
      if (o->activeSelf() != (value >= 0.5f)) o->SetActive(value >= 0.5f);
      break;
    }
    case Kind::Reference:
      break;
  }
}

// Ignored for properties that take numbers, just as Set ignores references. A null value is passed
// on to the field.
void AnimatedProperty::SetObject(Object* value) const {
  Object* target = target_.Get();
  if (target && kind_ == Kind::Reference) field_->SetReference(*target, value);
}

}  // namespace engine
