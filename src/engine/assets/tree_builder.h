#pragma once
// Builds object trees from scene and prefab data into the dormant scene, where nothing wakes.
//
// An object is written as
//   { "name": "Trapdoor", "tag": "Untagged", "layer": "Ground", "active": true,
//     "position": [0, 0.9, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1],
//     "components": { "Trapdoor": { "flap": "Flap", "delay": 0.6 }, "BoxCollider2D": { "enabled": false } },
//     "children": [ { "name": "Flap", "prefab": "parts/flap", "position": [0, 0.9],
//                     "overrides": { "Hinge": { "Motor": { "speed": 2 } }, "": { "active": false } } } ] }
// - "components" may also be a list of { "type": "X", ...fields } when two of a kind are needed.
//   "enabled": false disables a behaviour. A Transform subclass named there replaces the transform.
// - "transform": { "type": "X", ...fields } reads the transform's own described fields (after
//   swapping in the subclass X, if given); "rect": { ... } does the same for "RectTransform".
// - "position" is [x, y] or [x, y, z]; "rotation" is Euler degrees [x, y, z] or one number about z;
//   "scale" is [x, y], [x, y, z] or one number.
// - "prefab": key builds a copy of that prefab in place (named as the prefab unless "name" is
//   given), then applies the node's own keys, "overrides" ({"Child/Path": {...}}, "" for the
//   prefab's root: the same keys as an object, with component types naming components the prefab
//   already has), and appends its "components" and "children".
// - Reference fields hold paths resolved once the whole file is built: relative to the object
//   that holds the component ("Flap", "Child/Grand", "..", "."), rooted in the file ("/Root/Child"),
//   or "prefab:key" for a prefab template. Asset fields hold content keys.
// - Once the references are resolved, every behaviour whose fields the file set gets OnValidate, and so does every
//   behaviour of a prefab copy the file made, whether or not its fields are overridden.
// Every mistake is logged with the file and the place in it, and the rest is built.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/field_codec.h"
#include "engine/core/game_object.h"

namespace engine::detail {

class TreeBuilder final : public LoadContext {
 public:
  TreeBuilder() = default;
  ~TreeBuilder() override;
  TreeBuilder(const TreeBuilder&) = delete;
  TreeBuilder& operator=(const TreeBuilder&) = delete;

  /// Builds one root object of the file in the dormant scene; null when the node is unusable.
  GameObject* BuildRoot(const DataNode& node);
  /// Resolves the references of everything built so far; call after the file's last root.
  void ResolveReferences();
  /// The asset database entries the built trees use.
  const std::vector<uint64_t>& uses() const { return uses_; }
  int errorCount() const { return errors_; }

  void Error(const DataNode& where, std::string_view message) override;
  void ResolveLater(const DataNode& where, std::string path, std::function<bool(Object*)> assign) override;
  Object* LoadAsset(const DataNode& where, const std::string& key, const std::type_info& type) override;

 private:
  struct Pending {
    DataNode where;
    std::string path;
    Ref<GameObject> base;
    std::function<bool(Object*)> assign;
  };

  GameObject* Build(const DataNode& node, GameObject* parent);
  GameObject& CreateObject(std::string name, GameObject* parent);
  GameObject* InstantiatePrefab(const DataNode& node, GameObject* parent);
  /// Queues every behaviour of `object`'s tree for OnValidate.
  void ValidateLater(GameObject& object);
  /// name, tag, layer, pose, transform and rect; false for a key it does not know.
  bool ApplyObjectKey(GameObject& object, const std::string& key, const DataNode& value);
  void ApplyOverrides(GameObject& instance, const DataNode& overrides);
  void ReadComponents(GameObject& object, const DataNode& components);
  void AddComponent(GameObject& object, const std::string& typeName, const DataNode& fields, const DataNode& where,
                    bool typeKeyed);
  void OverrideComponent(GameObject& object, const std::string& typeName, const DataNode& fields);
  void ReadTransform(GameObject& object, const DataNode& fields, std::string_view forcedType);
  /// Reads described fields (and "enabled"); `skipTypeKey` where "type" names the component.
  void ReadFields(Component& component, const DataNode& fields, bool skipTypeKey);
  Object* Lookup(const Pending& pending);
  void Use(uint64_t entry);

  std::vector<Pending> pending_;
  std::vector<Ref<GameObject>> roots_;
  std::vector<uint64_t> uses_;
  std::set<std::pair<const Component*, const FieldInfo*>> readFields_;
  std::vector<Ref<Behaviour>> validate_;  ///< Behaviours the file built, in building order, for OnValidate.
  GameObject* current_ = nullptr;         ///< The object whose fields are being read.
  Ref<GameObject> holder_;                ///< A dormant parent for prefab copies that become roots.
  int errors_ = 0;
};

}  // namespace engine::detail
