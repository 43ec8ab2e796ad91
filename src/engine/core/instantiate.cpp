#include <functional>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Builds the copy's objects and components; fields are copied afterwards, once every original
// has its copy, so that references inside the tree can be remapped.
GameObject& CopyTree(const GameObject& original, Scene& scene, CloneContext& context,
                     std::vector<std::pair<const Component*, Component*>>& pairs) {
  GameObject& copy = GameObject::Create(original.name(), &World::Get().templateScene());
  // Keep it dormant until the whole tree is built.
  copy.SetTag(original.tag());
  copy.SetLayer(original.layer());
  context.Map(&original, &copy);
  for (size_t i = 0; i < original.components().size(); ++i) {
    const Component& c = *original.components()[i];
    Component* made;
    if (i == 0) {
      if (&c.Type() != &TypeOf<Transform>())
        made = &copy.AddComponent(c.Type());
      else
        made = &copy.transform();
      const Transform& from = static_cast<const Transform&>(c);
      Transform& to = copy.transform();
      to.SetLocalPositionAndRotation(from.localPosition(), from.localRotation());
      to.SetLocalScale(from.localScale());
    } else {
      made = &copy.AddComponent(c.Type());
    }
    context.Map(&c, made);
    pairs.emplace_back(&c, made);
  }
  for (const auto& child : original.children()) {
    GameObject& childCopy = CopyTree(*child, scene, context, pairs);
    childCopy.transform().SetParent(&copy.transform(), false);
    if (!child->activeSelf()) childCopy.SetActive(false);
  }
  return copy;
}

}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  World& world = World::Get();
  CloneContext context;
  std::vector<std::pair<const Component*, Component*>> pairs;
  GameObject& copy = CopyTree(original, world.templateScene(), context, pairs);
  for (auto& [from, to] : pairs) {
    for (const auto& field : from->Type().fields()) field->Copy(*from, *to, context);
    if (auto* fb = dynamic_cast<const Behaviour*>(from)) static_cast<Behaviour*>(to)->SetEnabled(fb->enabled());
  }
  copy.SetName(original.name() + "(Clone)");
  if (!original.activeSelf()) copy.SetActive(false);
  // Move the finished copy out of the dormant scene: its parent and pose, then its messages.
  if (parent)
    copy.transform().SetParent(parent, worldPositionStays);
  else
    world.MoveRoot(copy, world.activeScene());
  world.OnActiveChanged(copy);
  return copy;
}

GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  GameObject& copy = Instantiate(original, parent, false);
  copy.transform().SetPositionAndRotation(position, rotation);
  return copy;
}

Component& CorrespondingComponent(const GameObject& original, const GameObject& copy, const Component& component) {
  // Walk from the component's object up to `original`, then down the same path in the copy.
  std::vector<int> path;
  for (const GameObject* o = &component.gameObject(); o != &original; o = o->parent())
    path.push_back(o->transform().GetSiblingIndex());
  const GameObject* target = &copy;
  for (auto it = path.rbegin(); it != path.rend(); ++it) target = &target->transform().GetChild(*it).gameObject();
  const auto& from = component.gameObject().components();
  for (size_t i = 0; i < from.size(); ++i)
    if (from[i].get() == &component) return *target->components()[i];
  throw std::logic_error("component not found in its own object");
}

}  // namespace engine
