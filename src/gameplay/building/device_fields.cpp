/*
 * Reaches components by registered type name and their methods and fields by described name. The
 * setters share one field lookup and then write by different routes: a numeric channel, a small
 * JSON document or an object reference. A method or field that is missing or does not fit is
 * logged with the object's path and reported as false, while a component that is not found gives
 * null without a log.
 */
#include "gameplay/building/device_fields.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/data_node.h"
#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/core/type_info.h"

namespace gameplay::device_fields {

namespace {

// Logs a missing field itself, so the setters just return false on null.
const engine::FieldInfo* FieldOf(engine::Component& component, std::string_view field) {
  const engine::FieldInfo* info = component.Type().FindField(field);
  if (!info)
    engine::Debug::LogError(
        fmt::format("{} has no field '{}' for the level builder to set", component.Type().name(), field),
        component.gameObject().DebugPath());
  return info;
}

/// Reads one value from data; field reading needs no references or assets here.
class ValueContext final : public engine::LoadContext {
 public:
  void Error(const engine::DataNode&, std::string_view message) override { error = message; }
  // References and assets are refused by recording an error, which SetText then treats as a failed
  // read.
  void ResolveLater(const engine::DataNode&, std::string, std::function<bool(engine::Object*)>) override {
    error = "a reference";
  }
  engine::Object* LoadAsset(const engine::DataNode&, const std::string&, const std::type_info&) override {
    error = "an asset";
    return nullptr;
  }
  std::string error;
};

}  // namespace

engine::Component* Find(const engine::GameObject& object, std::string_view typeName) {
  const engine::TypeDescriptor* wanted = engine::TypeRegistry::Find(typeName);
  // An unregistered type name gives the same silent null as an object without such a component.
  if (!wanted) return nullptr;
  for (const auto& component : object.components())
    if (component->Type().IsA(*wanted)) return component.get();
  return nullptr;
}

engine::Component* FindInChildren(const engine::GameObject& object, std::string_view typeName) {
  // The starting object is searched whatever its own active state; below it, an inactive child
  // hides its whole subtree.
  if (engine::Component* found = Find(object, typeName)) return found;
  for (const auto& child : object.children())
    if (child->activeInHierarchy())
      if (engine::Component* found = FindInChildren(*child, typeName)) return found;
  return nullptr;
}

bool Call(engine::Component& component, std::string_view method) {
  const engine::MethodInfo* info = component.Type().FindMethod(method);
  if (!info) {
    engine::Debug::LogError(
        fmt::format("{} has no method '{}' for the level builder to call", component.Type().name(), method),
        component.gameObject().DebugPath());
    return false;
  }
  info->invoke(component, engine::Argument{});
  return true;
}

bool SetNumber(engine::Component& component, std::string_view field, float value) {
  const engine::FieldInfo* info = FieldOf(component, field);
  if (!info) return false;
  const int channel = info->FindChannel("");
  // A negative index means that the field has no unnamed channel to take a single number.
  if (channel < 0) {
    engine::Debug::LogError(fmt::format("{}.{} is not a number or a flag", component.Type().name(), field),
                            component.gameObject().DebugPath());
    return false;
  }
  info->SetChannel(component, channel, value);
  return true;
}

bool SetText(engine::Component& component, std::string_view field, std::string_view value) {
  const engine::FieldInfo* info = FieldOf(component, field);
  if (!info) return false;
  // The text is wrapped as a JSON string so that the field's ordinary Read can take it. Quotes and
  // backslashes are escaped, or they would end or alter the string: a"b becomes "a\"b".
  std::string json = "\"";
  for (char c : value) {
    if (c == '"' || c == '\\') json += '\\';
    json += c;
  }
  json += '"';
  std::string error;
  auto document = engine::DataDocument::Parse(json, "text", error);
  ValueContext context;
  // The order matters: Read needs a parsed document, and an error left in the context counts as
  // failure even when Read returns true.
  if (!document || !info->Read(component, document->Root(), context) || !context.error.empty()) {
    engine::Debug::LogError(fmt::format("{}.{} is not a text field", component.Type().name(), field),
                            component.gameObject().DebugPath());
    return false;
  }
  return true;
}

bool SetReference(engine::Component& component, std::string_view field, engine::Object* value) {
  const engine::FieldInfo* info = FieldOf(component, field);
  if (!info) return false;
  // A null value is passed on too; if the field refuses it, the message says "nothing".
  if (!info->SetReference(component, value)) {
    engine::Debug::LogError(fmt::format("{}.{} cannot refer to {}", component.Type().name(), field,
                                        value ? value->name() : std::string("nothing")),
                            component.gameObject().DebugPath());
    return false;
  }
  return true;
}

}  // namespace gameplay::device_fields
