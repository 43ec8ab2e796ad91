/*
 * Builds game objects, keeps their component lists, and finds or messages them by name. An object
 * is owned by its scene's root list or by its parent, and owns its components in turn, with its
 * transform in the first slot. Changes of active state and newly attached components are handed to
 * the World, which also supplies the active objects that the searches walk. Component methods
 * called by message run through World::Guard.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children go first so that nothing points at a freed parent.
  children_.clear();
  components_.clear();
}

// The transform goes in before anything else, because AddComponent relies on it being the first
// component. OnActiveChanged comes last, once the object has its transform and its place among the
// roots.
GameObject& GameObject::Create(std::string name, Scene* scene) {
  World& world = World::Get();
  if (!scene) scene = &world.activeScene();
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject& object = *owned;
  object.scene_ = scene;
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = &object;
  transform->type_ = &TypeOf<Transform>();
  object.transform_ = transform.get();
  object.components_.push_back(std::move(transform));
  scene->roots_.push_back(std::move(owned));
  world.OnActiveChanged(object);
  return object;
}

Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    // The old layer stays in place when the new one is refused.
    Debug::LogError(fmt::format("layer {} is outside 0..31", layer), DebugPath());
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  // The test is on the object's own flag, so a change under an inactive parent is still stored and
  // passed on.
  if (IsDestroyed() || activeSelf_ == active) return;
  activeSelf_ = active;
  World::Get().OnActiveChanged(*this);
}

std::string GameObject::DebugPath() const {
  std::string path = name();
  // Each step puts a slash and then the parent's name in front: for C under B under A the path
  // grows from "C" to "B/C" to "A/B/C".
  for (const GameObject* p = parent_; p; p = p->parent_) path.insert(0, "/").insert(0, p->name());
  return path;
}

Component& GameObject::AddComponent(const TypeDescriptor& type) {
  std::unique_ptr<Component> component = type.Create();
  if (!component) throw std::invalid_argument("cannot add the abstract component type " + type.name());
  // Owner and type are set before Attach, since Awake and OnEnable may run inside it and can use
  // both.
  component->gameObject_ = this;
  component->type_ = &type;
  Component& added = *component;
  if (auto* t = dynamic_cast<Transform*>(component.get())) {
    // A transform subclass takes the place of the plain transform, keeping the pose.
    Transform& old = *transform_;
    // The old transform is freed when its slot is overwritten below, so everything kept from it
    // must be copied first. Pointers to it taken earlier are dead afterwards; transform() gives
    // the new one. This path returns without calling Attach.
    t->localPosition_ = old.localPosition_;
    t->localRotation_ = old.localRotation_;
    t->localScale_ = old.localScale_;
    t->watched_ = old.watched_;
    components_.front()->MarkDestroyed();
    components_.front() = std::move(component);
    transform_ = t;
    t->MarkDirty();
    return added;
  }
  components_.push_back(std::move(component));
  World::Get().Attach(*this, added);
  return added;
}

namespace {

/// Calls `name` on the components of `object` (and, when `deep`, of its active descendants); the number called.
int Deliver(const GameObject& object, std::string_view name, const Argument& argument, bool deep) {
  int received = 0;
  const auto& components = object.components();
  // The index and the fresh size matter: a called method may add components and so reallocate the
  // list, which would break iterators. A component added this way is reached in the same pass.
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (const MethodInfo* m = c->Type().FindMethod(name)) {
      // Counted before the call, so a method that fails still counts as a receiver.
      ++received;
      World::Guard(*c, [&] { m->invoke(*c, argument); });
    }
  }
  if (deep)
    for (size_t i = 0; i < object.children().size(); ++i)
      if (object.children()[i]->activeInHierarchy()) received += Deliver(*object.children()[i], name, argument, true);
  return received;
}

void ReportNoReceiver(const GameObject& object, std::string_view name) {
  Debug::LogError(fmt::format("the message '{}' has no receiver: no component of {} describes a method of that name",
                              name, object.DebugPath()));
}

}  // namespace

void GameObject::SendMessage(std::string_view name, const Argument& argument, SendMessageOptions options) const {
  if (Deliver(*this, name, argument, false) == 0 && options == SendMessageOptions::RequireReceiver)
    ReportNoReceiver(*this, name);
}

void GameObject::BroadcastMessage(std::string_view name, const Argument& argument, SendMessageOptions options) const {
  if (Deliver(*this, name, argument, true) == 0 && options == SendMessageOptions::RequireReceiver)
    ReportNoReceiver(*this, name);
}

GameObject* GameObject::Find(std::string_view name) {
  if (name.find('/') != std::string_view::npos) {
    bool rooted = name.front() == '/';
    std::string_view path = rooted ? name.substr(1) : name;
    // "A/B/C" splits into the root name "A" and the rest "B/C", which is looked up below that
    // root.
    std::string_view first = path.substr(0, path.find('/'));
    std::string_view rest = path.substr(first.size() + 1);
    GameObject* found = nullptr;
    World::Get().ForEachActiveObject([&](GameObject& o) {
      if (o.parent_ || o.name() != first) return true;
      Transform* t = o.transform().Find(rest);
      // An active root can have inactive descendants, so the object found is tested itself.
      // Without a match the search goes on, as another root may share the name.
      if (t && t->gameObject().activeInHierarchy_) found = &t->gameObject();
      return found == nullptr;
    });
    return found;
  }
  GameObject* found = nullptr;
  World::Get().ForEachActiveObject([&](GameObject& o) {
    if (o.name() == name) found = &o;
    return found == nullptr;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  World::Get().ForEachActiveObject([&](GameObject& o) {
    if (o.tag_ == tag) found = &o;
    return found == nullptr;
  });
  return found;
}

void DontDestroyOnLoad(GameObject& object) {
  if (object.parent()) {
    Debug::LogWarning("only root objects survive scene loads", object.DebugPath());
    return;
  }
  // Children go along, because scene() asks the root.
  World::Get().MoveRoot(object, World::Get().persistentScene());
}

// Tries the object itself, then the components of a game object in list order, so a path to a game
// object can fill a field that wants one of its components.
Object* ResolveAs(Object* found, const std::type_info& type, const std::function<bool(Object*)>& isT) {
  if (!found) return nullptr;
  if (isT(found)) return found;
  if (auto* go = dynamic_cast<GameObject*>(found)) {
    for (auto& c : go->components())
      if (isT(c.get())) return c.get();
    return nullptr;
  }
  if (auto* c = dynamic_cast<Component*>(found)) {
    if (type == typeid(GameObject)) return &c->gameObject();
    // A component of the wrong type leads to its siblings through the game object, which does not
    // recurse further.
    return ResolveAs(&c->gameObject(), type, isT);
  }
  return nullptr;
}

}  // namespace engine
