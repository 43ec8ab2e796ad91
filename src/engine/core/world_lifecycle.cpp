/*
 * Turns changes of active state, enabled state and lifetime into Awake, OnEnable, OnDisable and
 * OnDestroy calls, and walks the active objects for searches. Activation marks a tree active, then
 * enables its behaviours, which enter the lists that the frame loop runs; disabling takes them out
 * again. Destruction is queued with a due time or asked for at once, and both ways meet in
 * DestroyNow. Destroyed objects and components move to the dead lists, so their memory outlives
 * the message that destroyed them, until FreeDead.
 */
#include <algorithm>

#include "engine/core/coroutine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

// The lifecycle of objects and behaviours: activation, enabling, destruction, and the searches
// over the active objects.
namespace engine {

namespace {
bool InLiveScene(const GameObject& object) {
  const Scene* scene = object.scene();
  return scene && scene->live() && scene->isLoaded();
}
}  // namespace

// ---- lifecycle ----

void World::Attach(GameObject& object, Component& component) {
  // On an inactive object the component just waits: EnableTree wakes it when the object is
  // activated. On an active one, Awake and OnEnable run inside this call.
  if (!object.activeInHierarchy_) return;
  if (auto* b = dynamic_cast<Behaviour*>(&component)) EnableBehaviour(*b);
}

// Safe to call repeatedly: an already active or destroyed behaviour is left alone. Any message may
// disable, deactivate or destroy the behaviour, so the state is tested again after each one.
void World::EnableBehaviour(Behaviour& b) {
  if (b.IsDestroyed() || b.isActive_) return;
  GameObject& object = b.gameObject();
  if (!b.awoken_) {
    // Set before the call, so that an Awake which leads back here does not run a second time.
    b.awoken_ = true;
    Guard(b, [&b] { b.Awake(); });
    if (b.IsDestroyed() || !object.activeInHierarchy_) return;
  }
  // Tested after Awake: a disabled behaviour on an active object still wakes, but gets no
  // OnEnable.
  if (!b.enabled_) return;
  b.isActive_ = true;
  Guard(b, [&b] { b.OnEnable(); });
  if (!b.isActive_ || b.IsDestroyed()) return;
  // A behaviour that has not started joins the start list alone. The per-frame lists below are for
  // one that started earlier and is enabled again.
  if (!b.started_) {
    AddToList(b, kStart);
    return;
  }
  const TypeDescriptor& type = b.Type();
  if (type.Handles(Message::Update)) AddToList(b, kUpdate);
  if (type.Handles(Message::FixedUpdate)) AddToList(b, kFixedUpdate);
  if (type.Handles(Message::LateUpdate)) AddToList(b, kLateUpdate);
  if (type.Handles(Message::OnGUI)) AddToList(b, kOnGUI);
}

void World::DisableBehaviour(Behaviour& b) {
  if (!b.isActive_) return;
  // Cleared before OnDisable, so that disabling it again from inside that message returns at once.
  // awoken_ and started_ stay set, so a later enabling skips Awake and the start list.
  b.isActive_ = false;
  RemoveFromAllLists(b);
  detail::Scheduler::Instance().StopCoroutinesOf(b.handle());
  Guard(b, [&b] { b.OnDisable(); });
}

void World::OnEnabledChanged(Behaviour& b) {
  // Under an inactive object the flag has no effect yet; EnableBehaviour reads it once the tree is
  // activated.
  if (!b.gameObject().activeInHierarchy_) return;
  if (b.enabled_)
    EnableBehaviour(b);
  else
    DisableBehaviour(b);
}

// Compares the state the object should have with the one it has, and sends messages just for a
// difference. Setting activeSelf_ on a child of an inactive parent gives false against false, so
// nothing runs until the parent is activated. A root takes its scene's state in place of a
// parent's.
void World::OnActiveChanged(GameObject& object) {
  const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : InLiveScene(object);
  const bool nowActive = parentActive && object.activeSelf_;
  if (nowActive == object.activeInHierarchy_) return;
  if (nowActive)
    Activate(object);
  else
    Deactivate(object);
}

void World::Activate(GameObject& object) {
  // The whole tree counts as active before the first Awake, so that searches made in Awake see
  // the objects that wake after it.
  MarkActive(object);
  EnableTree(object);
}

// Marks all the trees in a first pass and wakes them in a second. The refs are read again in the
// second pass because an Awake in one tree may destroy or deactivate a later root.
void World::ActivateRoots(const std::vector<Ref<GameObject>>& roots) {
  for (const auto& ref : roots) {
    GameObject* root = ref.Get();
    if (!root || root->activeSelf_) continue;
    root->activeSelf_ = true;
    if (!root->parent_ && InLiveScene(*root)) MarkActive(*root);
  }
  for (const auto& ref : roots)
    if (GameObject* root = ref.Get(); root && root->activeInHierarchy_) EnableTree(*root);
}

void World::MarkActive(GameObject& object) {
  object.activeInHierarchy_ = true;
  // A child switched off itself keeps its whole subtree inactive, whatever the flags below it say.
  for (auto& child : object.children_)
    if (child->activeSelf_ && !child->activeInHierarchy_) MarkActive(*child);
}

void World::EnableTree(GameObject& object) {
  // Indexes and a fresh size() on each turn, because a message may add components or children and
  // move the vector's storage.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    if (!object.activeInHierarchy_) return;  // a message deactivated it again
    if (auto* b = dynamic_cast<Behaviour*>(object.components_[i].get())) EnableBehaviour(*b);
  }
  for (size_t i = 0; i < object.children_.size(); ++i) {
    if (!object.activeInHierarchy_) return;
    GameObject& child = *object.children_[i];
    if (child.activeInHierarchy_) EnableTree(child);
  }
}

void World::Deactivate(GameObject& object) {
  // Cleared before the messages, so code in OnDisable sees this object as inactive. Its children
  // are still marked active then, since each is cleared as the walk reaches it.
  object.activeInHierarchy_ = false;
  for (size_t i = 0; i < object.components_.size(); ++i) {
    if (auto* b = dynamic_cast<Behaviour*>(object.components_[i].get())) DisableBehaviour(*b);
  }
  for (size_t i = 0; i < object.children_.size(); ++i) {
    GameObject& child = *object.children_[i];
    if (child.activeInHierarchy_) Deactivate(child);
  }
}

// ---- destruction ----

void World::DestroyLater(Object& object, float delay) {
  if (object.IsDestroyed()) return;
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    // Repeated requests without a delay collapse into one entry. Delayed ones are queued each
    // time, and whichever falls due first wins: the others find a null target and are dropped.
    if (delay <= 0 && go->destroyQueued_) return;
    if (delay <= 0) go->destroyQueued_ = true;
  }
  // A negative delay counts as zero. At time 10, a delay of 2 falls due at 12.
  destroys_.push_back({&object, Time::timeAsDouble() + std::max(0.0f, delay)});
}

void World::DestroyNow(Object& object) {
  if (object.IsDestroyed()) return;
  if (auto* go = dynamic_cast<GameObject*>(&object))
    DestroyObjectNow(*go);
  else if (auto* c = dynamic_cast<Component*>(&object))
    DestroyComponentNow(*c);
  else
    object.MarkDestroyed();
}

void World::ProcessDestroys() {
  const double now = Time::timeAsDouble();
  for (size_t i = 0; i < destroys_.size(); ++i) {
    // Copied, since OnDestroy may queue more entries and reallocate destroys_. Such additions land
    // at the end, where this loop still reaches them.
    PendingDestroy entry = destroys_[i];
    Object* target = entry.target.Get();
    // The small tolerance keeps rounding in the time sum from holding an entry back for another
    // frame.
    if (!target || entry.when > now + 1e-9) continue;
    destroys_[i].target = nullptr;
    DestroyNow(*target);
  }
  // Drops the entries just handled along with those whose target was destroyed some other way.
  std::erase_if(destroys_, [](const PendingDestroy& d) { return !d.target; });
  FreeDead();
}

void World::FreeDead() {
  // Components go first, while the objects that held them still exist.
  deadComponents_.clear();
  deadObjects_.clear();
}

// Takes ownership out of the parent's children, or the scene's roots if there is no parent. The
// object must be in that list, as the search result is used directly.
std::unique_ptr<GameObject> World::Detach(GameObject& object) {
  auto& siblings = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  return owned;
}

void World::DestroyObjectNow(GameObject& object) {
  if (object.IsDestroyed()) return;
  if (object.activeInHierarchy_) Deactivate(object);
  // OnDestroy for every awoken behaviour of the tree, then the handles go null.
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    tree.push_back(o);
    // Children are pushed in reverse so that they pop in order, parents first. For A with children
    // B and C, and D under B, the tree becomes A, B, D, C.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  auto& scheduler = detail::Scheduler::Instance();
  for (GameObject* o : tree) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (auto* b = dynamic_cast<Behaviour*>(c)) {
        RemoveFromAllLists(*b);
        // Behaviours that never woke, such as those of a tree that was never active, get no
        // OnDestroy.
        if (b->awoken_ && !b->IsDestroyed()) Guard(*b, [b] { b->OnDestroy(); });
      }
    }
  }
  // A separate pass, so that an OnDestroy anywhere in the tree still finds the tree's other
  // objects valid.
  for (GameObject* o : tree) {
    for (auto& c : o->components_) {
      scheduler.DropOwner(c->handle());
      c->MarkDestroyed();
    }
    scheduler.DropOwner(o->handle());
    o->MarkDestroyed();
  }
  GameObject* parent = object.parent_;
  deadObjects_.push_back(Detach(object));
  // The parent hears of the loss after the child has left its list, and just its active behaviours
  // are told.
  if (parent && !parent->IsDestroyed()) {
    for (auto& c : parent->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActive_)
        Guard(*b, [b] { b->OnTransformChildrenChanged(); });
  }
}

void World::DestroyComponentNow(Component& component) {
  GameObject& object = component.gameObject();
  if (&component == &object.transform()) {
    Debug::LogError("a Transform cannot be destroyed; destroy its GameObject instead", object.DebugPath());
    return;
  }
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    DisableBehaviour(*b);
    RemoveFromAllLists(*b);
    if (b->awoken_) Guard(*b, [b] { b->OnDestroy(); });
  }
  detail::Scheduler::Instance().DropOwner(component.handle());
  component.MarkDestroyed();
  auto& list = object.components_;
  // Looked up after OnDestroy, which may itself have changed the component list.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
  if (it != list.end()) {
    // Moved rather than freed, because the call may come from one of this component's own methods.
    deadComponents_.push_back(std::move(*it));
    list.erase(it);
  }
}

// ---- searches ----

namespace {
// Returns false to stop the whole search. An inactive object returns true: its subtree is skipped
// and the search goes on with its siblings.
bool VisitObjects(GameObject& o, const std::function<bool(GameObject&)>& visit) {
  if (!o.activeInHierarchy()) return true;
  if (!visit(o)) return false;
  for (size_t i = 0; i < o.children().size(); ++i)
    if (!VisitObjects(*o.children()[i], visit)) return false;
  return true;
}
}  // namespace

void World::ForEachActiveObject(const std::function<bool(GameObject&)>& visit) const {
  // The active scene first, then the others (the surviving objects last).
  std::vector<Scene*> order;
  if (active_) order.push_back(active_);
  for (auto& s : scenes_)
    if (s.get() != active_ && s.get() != persistent_) order.push_back(s.get());
  if (persistent_ && persistent_ != active_) order.push_back(persistent_);
  // Walks a list of scenes gathered beforehand, so a visitor that adds a scene does not disturb
  // the loop.
  for (Scene* s : order) {
    if (!s->live() || !s->isLoaded()) continue;
    for (size_t i = 0; i < s->roots_.size(); ++i)
      if (!VisitObjects(*s->roots_[i], visit)) return;
  }
}

void World::ForEachActiveComponent(const std::function<bool(Component&)>& visit) const {
  ForEachActiveObject([&](GameObject& o) {
    // A false from the visitor passes through the object walk and ends the search in all scenes.
    for (size_t i = 0; i < o.components().size(); ++i)
      if (!visit(*o.components()[i])) return false;
    return true;
  });
}

// ---- free functions ----

void Destroy(Object* object, float delay) {
  if (object) World::Get().DestroyLater(*object, delay);
}

void DestroyImmediate(Object* object) {
  if (object) World::Get().DestroyNow(*object);
}

void DontDestroyOnLoad(Component& component) { DontDestroyOnLoad(component.gameObject()); }

}  // namespace engine
