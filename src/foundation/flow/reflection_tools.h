#pragma once
// Finds, through a component's type description, the first of its own fields that holds a live
// component of a given type.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_info.h"

namespace foundation {

class ReflectionTools {
 public:
  /// The first field declared on `owner`'s own type (not its bases), in description order, whose
  /// value is a live T. Throws NullReferenceError naming T when there is none.
  template <class T>
  static T& FindFieldValue(const engine::Component& owner) {
    const engine::TypeDescriptor& type = owner.Type();
    const auto& fields = type.fields();
    const size_t inherited = type.base() ? type.base()->fields().size() : 0;
    for (size_t i = inherited; i < fields.size(); ++i) {
      engine::Object* value = fields[i]->GetReference(owner);
      if (!engine::IsAlive(value)) continue;
      if (T* typed = dynamic_cast<T*>(value)) return *typed;
    }
    ThrowNotFound(engine::TypeRegistry::ShortName(typeid(T)));
  }

 private:
  [[noreturn]] static void ThrowNotFound(const std::string& typeName) {
    throw engine::NullReferenceError("no field holds a live " + typeName);
  }
};

}  // namespace foundation
