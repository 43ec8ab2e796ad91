#pragma once
// Assets by path under content/resources, without extension: Resources::Load<TextAsset>("levels/1-3"),
// Resources::Load<GameObject>("parts/flap") for a prefab's dormant template (Instantiate it).
// Missing paths give null without a message; a file that is there but unreadable logs an error.
// What is loaded stays cached until UnloadUnusedAssets finds that no keyed load, loaded scene or
// cached prefab holds it (code that keeps such an asset should hold it by a keyed load).
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Resources {
 public:
  template <class T>
  static T* Load(std::string_view path) {
    return dynamic_cast<T*>(LoadObject(path, typeid(T)));
  }
  /// Everything of type T in a folder and its sub-folders, sorted by path.
  template <class T>
  static std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> out;
    for (Object* o : LoadAllObjects(folder, typeid(T)))
      if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
    return out;
  }
  static Object* LoadObject(std::string_view path, std::type_index type);
  static std::vector<Object*> LoadAllObjects(std::string_view folder, std::type_index type);
  static void UnloadUnusedAssets();
};

}  // namespace engine
