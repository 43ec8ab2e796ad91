/*
 * Finds the root of the layout that a rect transform takes part in and runs the four layout passes
 * over that root's tree. A mark climbs to the topmost enabled group and registers one rebuilder
 * for it with the canvas update registry; Rebuild then does the work and LayoutComplete returns
 * the rebuilder to a shared pool. ForceRebuildLayoutImmediate runs the same passes at once,
 * without the queue or the climb, so it starts exactly at the rect it is given.
 */
#include "engine/ui/layout/layout_rebuilder.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
// `free` owns the rebuilders at rest. `queued` holds plain pointers: from MarkRoot until
// LayoutComplete no smart pointer owns them, so LayoutComplete must run for each one to come back.
struct Pool {
  std::vector<std::unique_ptr<LayoutRebuilder>> free;
  std::vector<LayoutRebuilder*> queued;
};
// Never destroyed: rebuilds still queued when the program ends are registered with the canvas
// update registry, which may be gone by then.
Pool& P() {
  static Pool* pool = new Pool;
  return *pool;
}

// A component that is not a Behaviour has no enabled state and counts as on.
bool Enabled(Component* c) {
  auto* b = dynamic_cast<Behaviour*>(c);
  return !b || b->isActiveAndEnabled();
}

template <class I>
bool HasEnabled(const RectTransform& rect) {
  for (const auto& c : rect.gameObject().components())
    if (dynamic_cast<I*>(c.get()) && Enabled(c.get())) return true;
  return false;
}

/// The enabled components of one object that implement I, kept on the stack for the usual few.
template <class I>
class Found {
 public:
  explicit Found(const RectTransform& rect) {
    for (const auto& c : rect.gameObject().components()) {
      auto* i = dynamic_cast<I*>(c.get());
      if (!i || !Enabled(c.get())) continue;
      // The first eight matches stay inline and later ones spill over: the ninth has index 8 and
      // lands in more_[0], where operator[] looks for it.
      if (count_ < inline_.size())
        inline_[count_] = i;
      else
        more_.push_back(i);
      ++count_;
    }
  }
  size_t size() const { return count_; }
  I* operator[](size_t k) const { return k < inline_.size() ? inline_[k] : more_[k - inline_.size()]; }

 private:
  std::array<I*, 8> inline_{};
  std::vector<I*> more_;
  size_t count_ = 0;
};

/// Inputs: children before their parents, only below layout elements or groups.
void Calculate(RectTransform& rect, void (ILayoutElement::*input)()) {
  if (!rect.gameObject().activeInHierarchy()) return;
  Found<ILayoutElement> elements(rect);
  // An object with neither an element nor a group ends the descent, so elements further down are
  // not reached through it.
  if (elements.size() == 0 && !HasEnabled<ILayoutGroup>(rect)) return;
  for (int i = 0; i < rect.childCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(&rect.GetChild(i))) Calculate(*child, input);
  for (size_t k = 0; k < elements.size(); ++k) (elements[k]->*input)();
}

/// Sets: parents before their children, self controllers before groups, only below controllers.
void Control(RectTransform& rect, void (ILayoutController::*set)()) {
  if (!rect.gameObject().activeInHierarchy()) return;
  Found<ILayoutController> controllers(rect);
  if (controllers.size() == 0) return;
  // Self controllers go first because a group on the same object divides up the rectangle that
  // they may have just resized.
  for (size_t k = 0; k < controllers.size(); ++k)
    if (dynamic_cast<ILayoutSelfController*>(controllers[k])) (controllers[k]->*set)();
  for (size_t k = 0; k < controllers.size(); ++k)
    if (!dynamic_cast<ILayoutSelfController*>(controllers[k])) (controllers[k]->*set)();
  for (int i = 0; i < rect.childCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(&rect.GetChild(i))) Control(*child, set);
}
}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  if (rect.IsDestroyed()) return;
  RectTransform* root = &rect;
  // The climb stops at the first parent without an enabled group. With groups on A and B in the
  // chain C > B > A > rect and none on C, the root is B.
  for (auto* parent = dynamic_cast<RectTransform*>(rect.parent()); parent && HasEnabled<ILayoutGroup>(*parent);
       parent = dynamic_cast<RectTransform*>(parent->parent()))
    root = parent;
  // With no group above it, the rect matters only if it controls something itself; otherwise there
  // is nothing to rebuild.
  if (root == &rect && !HasEnabled<ILayoutController>(rect)) return;
  MarkRoot(*root);
}

void LayoutRebuilder::MarkRoot(RectTransform& root) {
  Pool& pool = P();
  for (LayoutRebuilder* r : pool.queued)
    if (r->root_.Get() == &root) return;  // queued, or being rebuilt now
  std::unique_ptr<LayoutRebuilder> rebuilder;
  if (pool.free.empty()) {
    rebuilder = std::make_unique<LayoutRebuilder>();
  } else {
    rebuilder = std::move(pool.free.back());
    pool.free.pop_back();
  }
  rebuilder->root_ = &root;
  LayoutRebuilder* raw = rebuilder.release();
  pool.queued.push_back(raw);
  // The rebuilder joins `queued` before it is registered, so a further mark for the same root
  // finds it and returns.
  CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*raw);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) { Run(layoutRoot); }

void LayoutRebuilder::Run(RectTransform& root) {
  // The order is fixed: widths are set before the vertical inputs are worked out, so a height may
  // depend on the final width, as with wrapped text.
  Calculate(root, &ILayoutElement::CalculateLayoutInputHorizontal);
  Control(root, &ILayoutController::SetLayoutHorizontal);
  Calculate(root, &ILayoutElement::CalculateLayoutInputVertical);
  Control(root, &ILayoutController::SetLayoutVertical);
}

void LayoutRebuilder::Rebuild(CanvasUpdate executing) {
  if (executing != CanvasUpdate::Layout) return;
  // The root is looked up again here because it can be gone by the time the queue is worked off.
  if (RectTransform* root = root_.Get()) Run(*root);
}

void LayoutRebuilder::LayoutComplete() {
  Pool& pool = P();
  std::erase(pool.queued, this);
  root_ = nullptr;
  // Takes back the ownership given up by release() in MarkRoot; the root was cleared first so that
  // a resting rebuilder refers to nothing.
  pool.free.emplace_back(this);
}

Transform* LayoutRebuilder::canvasElementTransform() { return root_.Get(); }

}  // namespace engine::ui
