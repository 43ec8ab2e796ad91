/*
 * Turns parsed descriptions into game objects with their components, for scenes and prefabs alike.
 * BuildRoot creates one tree in the world's template scene, instantiating prefabs and reading
 * fields on the way. Fields that point at other objects are queued with ResolveLater, and
 * ResolveReferences must be called after the last root, as it looks those paths up and then runs
 * OnValidate. The builder also gathers the ids of the assets it used, for the caller to pin.
 * Mistakes are logged with their place and counted, and building goes on with what remains.
 */
#include "engine/assets/tree_builder.h"

#include <algorithm>
#include <map>

#include "engine/assets/asset_database.h"
#include "engine/assets/layer_mask.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine::detail {

namespace {
// A reference such as "prefab:parts/flap" names the prefab with the key "parts/flap" rather than
// an object in the tree.
constexpr std::string_view kPrefabReference = "prefab:";
constexpr std::string_view kRectTransformType = "RectTransform";

// The output needs room for maxCount numbers. On false it may be partly written: [1, "x"] stores
// the 1 before it fails, so callers use the values only on true.
bool ReadNumbers(const DataNode& v, float* out, size_t minCount, size_t maxCount) {
  if (!v.IsArray() || v.Size() < minCount || v.Size() > maxCount) return false;
  for (size_t i = 0; i < v.Size(); ++i) {
    if (!v[i].IsNumber()) return false;
    out[i] = v[i].AsFloat();
  }
  return true;
}

// "parts/flap" gives "flap"; a key without a slash is returned whole.
std::string LastSegment(std::string_view key) {
  size_t slash = key.find_last_of('/');
  return std::string(slash == std::string_view::npos ? key : key.substr(slash + 1));
}

/// Whether a component type is a transform subclass. Descriptions need not name their base, so
/// ask an instance, once per type.
bool IsTransformType(const TypeDescriptor& type) {
  static std::map<const TypeDescriptor*, bool> known;
  auto it = known.find(&type);
  if (it != known.end()) return it->second;
  std::unique_ptr<Component> probe = type.Create();
  // The cast of a null probe gives null, so a type that yields no instance counts as a transform
  // only if its description says so.
  bool isTransform = type.IsA(TypeOf<Transform>()) || dynamic_cast<Transform*>(probe.get()) != nullptr;
  known.emplace(&type, isTransform);
  return isTransform;
}

std::string FieldNames(const TypeDescriptor& type) {
  std::string names;
  for (const auto& f : type.fields()) names += (names.empty() ? "" : ", ") + f->name();
  return names.empty() ? "it has none" : "it has: " + names;
}
}  // namespace

// Prefab copies made for roots were detached from the holder in InstantiatePrefab, so they outlive
// it.
TreeBuilder::~TreeBuilder() {
  if (GameObject* holder = holder_.Get()) DestroyImmediate(holder);
}

void TreeBuilder::Error(const DataNode& where, std::string_view message) {
  ++errors_;
  Debug::LogError(where.Where() + ": " + std::string(message));
}

// Roots are remembered because Lookup searches them by name for paths that begin with a slash.
GameObject* TreeBuilder::BuildRoot(const DataNode& node) {
  GameObject* root = Build(node, nullptr);
  if (root) roots_.push_back(root);
  return root;
}

GameObject& TreeBuilder::CreateObject(std::string name, GameObject* parent) {
  GameObject& object = GameObject::Create(std::move(name), &World::Get().templateScene());
  if (parent) object.transform().SetParent(&parent->transform(), false);
  return object;
}

// Plain keys are applied first, then components, children and the active flag in that fixed order,
// wherever they stand in the description. Only a node that is not an object gives null; other
// mistakes still leave an object behind.
GameObject* TreeBuilder::Build(const DataNode& node, GameObject* parent) {
  if (!node.IsObject()) {
    Error(node, "an object is written as {\"name\": ..., \"components\": {...}, \"children\": [...]}");
    return nullptr;
  }
  const bool isInstance = node.Has("prefab");
  GameObject* object = isInstance ? InstantiatePrefab(node, parent) : nullptr;
  const bool instanced = object != nullptr;
  // If the prefab cannot be had, a plain object takes its place, named after the key's last
  // segment ("flap" for "parts/flap") unless a name is given, so its components and children are
  // still built.
  if (!object) {
    std::string name =
        node["name"].AsString(isInstance ? LastSegment(node["prefab"].AsString("GameObject")) : "GameObject");
    object = &CreateObject(std::move(name), parent);
  }
  for (const std::string& key : node.Keys()) {
    DataNode value = node[key];
    // These keys are handled outside the loop, "prefab" above it and the others below.
    if (key == "components" || key == "children" || key == "prefab" || key == "active") continue;
    if (key == "overrides") {
      if (!isInstance)
        Error(value, "\"overrides\" apply to a prefab's objects; this object has no \"prefab\"");
      else if (instanced)
        ApplyOverrides(*object, value);
      continue;
    }
    if (!ApplyObjectKey(*object, key, value))
      Error(value,
            "unknown key '" + key +
                "' (an object has name, tag, layer, active, position, rotation, scale, transform, rect, components, "
                "children, prefab, overrides)");
  }
  if (node.Has("components")) ReadComponents(*object, node["components"]);
  if (DataNode children = node["children"]; !children.IsMissing()) {
    if (!children.IsArray()) {
      Error(children, "\"children\" is a list of objects");
    } else {
      for (size_t i = 0; i < children.Size(); ++i) Build(children[i], object);
    }
  }
  // The flag is set last, when the components and children are in place.
  if (DataNode active = node["active"]; !active.IsMissing()) {
    if (active.IsBool())
      object->SetActive(active.AsBool());
    else
      Error(active, "\"active\" is true or false");
  }
  return object;
}

// Gives a copy of the prefab under the parent, or detached for a root. It returns null when the
// key is no string or leads to no prefab, and Build then makes a plain object.
GameObject* TreeBuilder::InstantiatePrefab(const DataNode& node, GameObject* parent) {
  DataNode keyNode = node["prefab"];
  if (!keyNode.IsString()) {
    Error(keyNode, "\"prefab\" is a content key, such as \"parts/flap\"");
    return nullptr;
  }
  std::string error;
  AssetEntry* entry = AssetDatabase::Instance().LoadKey(keyNode.AsString(), typeid(GameObject), error);
  GameObject* prefab = entry ? entry->prefab.Get() : nullptr;
  if (!prefab) {
    if (!error.empty()) Error(keyNode, error);
    return nullptr;
  }
  // The prefab goes on the list of used assets, so that the caller's pins cover what the copy
  // shows.
  Use(entry->id);
  GameObject* under = parent;
  if (!under) {
    // A root has no parent to be copied under, so one holder in the template scene is made at
    // first need and serves later root instances too; the copy is detached from it straight away.
    if (!holder_) holder_ = &CreateObject("Prefab holder", nullptr);
    under = holder_.Get();
  }
  GameObject& copy = Instantiate(*prefab, &under->transform(), false);
  if (!parent) copy.transform().SetParent(nullptr, false);
  // References like "/flap/Door" compare the root's name, so the copy takes the prefab's exact
  // name. A "name" key read afterwards in Build can still change it.
  copy.SetName(prefab->name());
  ValidateLater(copy);
  return &copy;
}

// Queues the behaviours of the whole copy, since also those whose fields are not overridden have
// to be validated once references are resolved.
void TreeBuilder::ValidateLater(GameObject& object) {
  for (const auto& c : object.components())
    if (auto* behaviour = dynamic_cast<Behaviour*>(c.get())) validate_.emplace_back(behaviour);
  for (const auto& child : object.children()) ValidateLater(*child);
}

// False means only that the key is unknown here. A known key with a bad value is logged and still
// gives true, so ApplyOverrides does not go on to take it for a component type.
bool TreeBuilder::ApplyObjectKey(GameObject& object, const std::string& key, const DataNode& value) {
  float v[3] = {0, 0, 0};
  Transform& t = object.transform();
  if (key == "name") {
    if (value.IsString())
      object.SetName(value.AsString());
    else
      Error(value, "\"name\" is a string");
  } else if (key == "tag") {
    if (value.IsString())
      object.SetTag(value.AsString());
    else
      Error(value, "\"tag\" is a string");
  } else if (key == "layer") {
    // -1 stands for every failure: an unknown name, a number outside 0 to 31 such as 32, or a
    // value of another type.
    int layer = -1;
    if (value.IsString())
      layer = LayerMask::NameToLayer(value.AsString());
    else if (value.IsInteger() && value.AsInt() >= 0 && value.AsInt() < 32)
      layer = static_cast<int>(value.AsInt());
    if (layer < 0)
      Error(value, "unknown layer " + value.Dump() + " (layers are named in settings/project.json)");
    else
      object.SetLayer(layer);
  } else if (key == "position") {
    // Two numbers leave z alone: at z = 5, [1, 2] gives (1, 2, 5).
    Vector3 p = t.localPosition();
    if (ReadNumbers(value, v, 2, 3))
      t.SetLocalPosition({v[0], v[1], value.Size() == 3 ? v[2] : p.z});
    else
      Error(value, "\"position\" is [x, y] or [x, y, z]");
  } else if (key == "rotation") {
    if (value.IsNumber())
      t.SetLocalRotation(Quaternion::Euler(0, 0, value.AsFloat()));
    else if (ReadNumbers(value, v, 3, 3))
      t.SetLocalRotation(Quaternion::Euler(v[0], v[1], v[2]));
    else
      Error(value, "\"rotation\" is Euler degrees [x, y, z] or one number of degrees about z");
  } else if (key == "scale") {
    // One number sets all three axes, z included, while two numbers keep the present z.
    Vector3 s = t.localScale();
    if (value.IsNumber())
      t.SetLocalScale(Vector3::one() * value.AsFloat());
    else if (ReadNumbers(value, v, 2, 3))
      t.SetLocalScale({v[0], v[1], value.Size() == 3 ? v[2] : s.z});
    else
      Error(value, "\"scale\" is [x, y], [x, y, z] or one number");
  } else if (key == "transform") {
    // With no forced type, a "type" key among the fields may choose the kind of transform.
    ReadTransform(object, value, {});
  } else if (key == "rect") {
    ReadTransform(object, value, kRectTransformType);
  } else {
    return false;
  }
  return true;
}

// Each path leads to an object inside the copy, and a mistake at one path does not stop the
// others. The changes are applied in the order the keys are given.
void TreeBuilder::ApplyOverrides(GameObject& instance, const DataNode& overrides) {
  if (!overrides.IsObject()) {
    Error(overrides, "\"overrides\" maps a path in the prefab (\"\" for its root) to the changes there");
    return;
  }
  for (const std::string& path : overrides.Keys()) {
    DataNode changes = overrides[path];
    Transform* target = path.empty() ? &instance.transform() : instance.transform().Find(path);
    if (!target) {
      Error(changes, "the prefab has no object at '" + path + "'");
      continue;
    }
    if (!changes.IsObject()) {
      Error(changes, "an override is an object of changes, such as {\"active\": false, \"Door\": {\"delay\": 1}}");
      continue;
    }
    GameObject& object = target->gameObject();
    for (const std::string& key : changes.Keys()) {
      DataNode value = changes[key];
      if (key == "active") {
        if (value.IsBool())
          object.SetActive(value.AsBool());
        else
          Error(value, "\"active\" is true or false");
      } else if (!ApplyObjectKey(object, key, value)) {
        // A key that is neither "active" nor an object key is taken as the name of a component
        // type, with its fields as the value.
        OverrideComponent(object, key, value);
      }
    }
  }
}

// The object form is keyed by type name; the list form can name the same type several times, to
// add several components of it.
void TreeBuilder::ReadComponents(GameObject& object, const DataNode& components) {
  if (components.IsObject()) {
    for (const std::string& type : components.Keys())
      AddComponent(object, type, components[type], components[type], false);
    return;
  }
  if (!components.IsArray()) {
    Error(components, "\"components\" maps type names to fields, or lists {\"type\": name, ...fields}");
    return;
  }
  for (size_t i = 0; i < components.Size(); ++i) {
    DataNode entry = components[i];
    if (!entry.IsObject() || !entry["type"].IsString()) {
      Error(entry, "a component in a list is {\"type\": name, ...fields}");
      continue;
    }
    // Errors about the type point at the "type" value itself. The last argument tells ReadFields
    // to pass over that key, which here is no field.
    AddComponent(object, entry["type"].AsString(), entry, entry["type"], true);
  }
}

void TreeBuilder::AddComponent(GameObject& object, const std::string& typeName, const DataNode& fields,
                               const DataNode& where, bool typeKeyed) {
  const TypeDescriptor* type = TypeRegistry::Find(typeName);
  if (!type) {
    Error(where, "unknown component type '" + typeName + "'");
    return;
  }
  // An object has one transform already, so a transform type changes or fills that one instead of
  // adding a component beside it.
  if (IsTransformType(*type)) {
    ReadTransform(object, fields, typeName);
    return;
  }
  if (type->IsAbstract()) {
    Error(where, "component type '" + typeName + "' is abstract; name a concrete type");
    return;
  }
  ReadFields(object.AddComponent(*type), fields, typeKeyed);
}

// The first component that is of the type or derived from it takes the changes, so a base type's
// name also works; further matches are left alone.
void TreeBuilder::OverrideComponent(GameObject& object, const std::string& typeName, const DataNode& fields) {
  const TypeDescriptor* type = TypeRegistry::Find(typeName);
  if (!type) {
    Error(fields, "unknown component type '" + typeName + "'");
    return;
  }
  for (const auto& c : object.components()) {
    if (c->Type().IsA(*type)) {
      ReadFields(*c, fields, false);
      return;
    }
  }
  Error(fields, "'" + object.name() + "' has no " + typeName + " to override; add new ones under \"components\"");
}

// A forced type takes precedence over a "type" key among the fields.
void TreeBuilder::ReadTransform(GameObject& object, const DataNode& fields, std::string_view forcedType) {
  if (!fields.IsObject()) {
    Error(fields, "a transform is an object of its fields");
    return;
  }
  std::string typeName(forcedType);
  if (typeName.empty() && fields.Has("type")) typeName = fields["type"].AsString();
  if (!typeName.empty()) {
    const TypeDescriptor* type = TypeRegistry::Find(typeName);
    if (!type || type->IsAbstract() || !IsTransformType(*type)) {
      Error(fields.Has("type") ? fields["type"] : fields, "'" + typeName + "' is not a known transform type");
      return;
    }
    // A transform that is already of the wanted type, or of one derived from it, is kept.
    // Otherwise one is added, and the transform is fetched anew below because it may now be
    // another component.
    if (!object.transform().Type().IsA(*type)) object.AddComponent(*type);
  }
  ReadFields(object.transform(), fields, true);
}

// Field values are read one by one, and a bad one is logged without stopping the rest.
void TreeBuilder::ReadFields(Component& component, const DataNode& fields, bool skipTypeKey) {
  const TypeDescriptor& type = component.Type();
  if (!fields.IsObject()) {
    Error(fields, "the fields of " + type.name() + " are written as an object");
    return;
  }
  // While fields are read, current_ names the object that owns them; ResolveLater stores it as the
  // starting point of relative paths. The former value is put back at the end.
  GameObject* previous = current_;
  current_ = &component.gameObject();
  // The search keeps a behaviour from being validated twice, for example one of a prefab copy that
  // is already queued and now gets overrides.
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component);
      behaviour && std::find(validate_.begin(), validate_.end(), behaviour) == validate_.end())
    validate_.emplace_back(behaviour);
  for (const std::string& key : fields.Keys()) {
    DataNode value = fields[key];
    if (skipTypeKey && key == "type") continue;
    // This key is handled before the field lookup, so a field of that name could not be reached.
    if (key == "enabled") {
      auto* behaviour = dynamic_cast<Behaviour*>(&component);
      if (!behaviour)
        Error(value, type.name() + " has no enabled flag");
      else if (!value.IsBool())
        Error(value, "\"enabled\" is true or false");
      else
        behaviour->SetEnabled(value.AsBool());
      continue;
    }
    const FieldInfo* field = type.FindField(key);
    if (!field) {
      Error(value, type.name() + " has no field '" + key + "' (" + FieldNames(type) + ")");
      continue;
    }
    // The first value stands, as when "transform" and a Transform under "components" both set one
    // field. The pair is noted before the value is read, so a second value is refused even if the
    // first was of the wrong type.
    if (!readFields_.insert({&component, field}).second) {
      Error(value, "field '" + key + "' of " + type.name() + " is set twice in this file");
      continue;
    }
    if (!field->Read(component, value, *this))
      Error(value, "wrong type of value for field '" + key + "' of " + type.name() + ": " + value.Dump());
  }
  current_ = previous;
}

// Keeps the path together with its place, for messages, and the object being read. The target may
// not have been built yet, so assign is called only from ResolveReferences.
void TreeBuilder::ResolveLater(const DataNode& where, std::string path, std::function<bool(Object*)> assign) {
  pending_.push_back({where, std::move(path), current_, std::move(assign)});
}

// Assets do not depend on the tree being built, so they are loaded at once instead of being
// queued.
Object* TreeBuilder::LoadAsset(const DataNode& where, const std::string& key, const std::type_info& type) {
  std::string error;
  AssetEntry* entry = AssetDatabase::Instance().LoadKey(key, type, error);
  if (!entry) {
    Error(where, error.empty() ? "the asset '" + key + "' could not be loaded" : error);
    return nullptr;
  }
  Use(entry->id);
  return entry->First();
}

// Paths come in three forms: "prefab:" with a content key, a leading slash for a search from the
// roots, and anything else relative to the object that holds the field. Null makes the caller
// report a dangling reference.
Object* TreeBuilder::Lookup(const Pending& pending) {
  std::string_view path = pending.path;
  if (path.starts_with(kPrefabReference)) {
    std::string error;
    std::string key(path.substr(kPrefabReference.size()));
    AssetEntry* entry = AssetDatabase::Instance().LoadKey(key, typeid(GameObject), error);
    if (!entry) return nullptr;
    Use(entry->id);
    return entry->prefab.Get();
  }
  if (path.starts_with('/')) {
    path.remove_prefix(1);
    // "/Level/Door/Handle" gives the first part "Level" and the rest "Door/Handle"; "/Level"
    // leaves the rest empty.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const auto& root : roots_) {
      GameObject* r = root.Get();
      if (!r || r->name() != first) continue;
      // Roots may share a name, so the search goes on with the next one when this one has nothing
      // at the path.
      if (Transform* found = r->transform().Find(rest)) return &found->gameObject();
    }
    return nullptr;
  }
  GameObject* base = pending.base.Get();
  if (!base) return nullptr;
  Transform* found = base->transform().Find(path);
  return found ? &found->gameObject() : nullptr;
}

void TreeBuilder::ResolveReferences() {
  // The list is moved to a local one, so references queued while the loop runs cannot disturb it.
  // The clear gives the member a known state, which a moved-from vector does not promise.
  std::vector<Pending> pending = std::move(pending_);
  pending_.clear();
  for (const Pending& p : pending) {
    Object* found = Lookup(p);
    if (!found) {
      std::string from = p.base ? p.base->DebugPath() : std::string("?");
      Error(p.where, "dangling reference '" + p.path + "': no object there (seen from '" + from + "')");
      continue;
    }
    if (!p.assign(found))
      Error(p.where, "reference '" + p.path + "' names '" + found->name() + "', which has nothing of the wanted type");
  }
  // Validation starts only after the loop over the references, so OnValidate sees the fields with
  // their targets assigned.
  std::vector<Ref<Behaviour>> validate = std::move(validate_);
  validate_.clear();
  for (const Ref<Behaviour>& ref : validate) {
    Behaviour* behaviour = ref.Get();
    // An earlier OnValidate may have destroyed this behaviour.
    if (!behaviour) continue;
    try {
      behaviour->OnValidate();
    } catch (const std::exception& e) {
      // An exception is logged with the object's path, and the remaining behaviours still get
      // their turn.
      Debug::LogException(e.what(), behaviour->DebugPath());
    }
  }
}

void TreeBuilder::Use(uint64_t entry) {
  // An asset used many times is listed once, so a caller that pins the list and later unpins the
  // same list stays in balance.
  if (std::find(uses_.begin(), uses_.end(), entry) == uses_.end()) uses_.push_back(entry);
}

}  // namespace engine::detail
