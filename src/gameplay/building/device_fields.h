#pragma once
// Writes device parameters through the devices' own scene-field descriptions, so the builder and
// the cell skinner reach a device component by its registered name and field names, the same
// names that its prefab uses.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace gameplay::device_fields {

/// The first component of `object` that is (or derives from) the registered type `typeName`; null when none.
engine::Component* Find(const engine::GameObject& object, std::string_view typeName);
/// The same on `object` or its active descendants, depth first in child order.
engine::Component* FindInChildren(const engine::GameObject& object, std::string_view typeName);
/// Calls a described method without argument. False, after an error, when the type has no such method.
bool Call(engine::Component& component, std::string_view method);
/// Writes a number or flag field. False, after an error naming the object, when the type has no such field.
bool SetNumber(engine::Component& component, std::string_view field, float value);
/// Writes a text field. False, after an error, when there is no such text field.
bool SetText(engine::Component& component, std::string_view field, std::string_view value);
/// Writes a reference field. False, after an error, when there is no such field or the object does not fit it.
bool SetReference(engine::Component& component, std::string_view field, engine::Object* value);

}  // namespace gameplay::device_fields
