/*
 * Queues elements that need rebuilding and runs them in rounds, layout before graphics.
 * Registering sets a flag on the element and adds its pointer to a waiting list; a round swaps
 * that list with a work list and runs each stage over all its elements before the next stage. The
 * flag stays set until the stages end, so an element asking for the same kind of rebuild during
 * its own is refused. The queues are one shared static state without locking, and they do not own
 * the elements.
 */
#include "engine/ui/canvas_update_registry.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine::ui {

namespace {
/// Rounds of one PerformUpdate: elements that keep queueing each other are left for the next frame.
constexpr int kMaxRounds = 8;

// The waiting lists take new requests while the work lists are being run. Swapping the pairs lets
// both keep their memory between frames.
struct Queues {
  std::vector<ICanvasElement*> layout, graphics;
  std::vector<ICanvasElement*> layoutWork, graphicsWork;
  std::vector<std::pair<int, size_t>> order;  // (depth, index) of the layout work
  bool rebuildingLayout = false;
  bool rebuildingGraphics = false;
  int64_t rebuilds = 0;
};
Queues& Q() {
  static Queues q;
  return q;
}

// Counts the parents above the element's transform: 0 for a root, 1 for its child, and 0 when
// there is no transform.
int Depth(ICanvasElement* e) {
  int depth = 0;
  for (Transform* t = e->canvasElementTransform(); t && (t = t->parent());) ++depth;
  return depth;
}

void Run(ICanvasElement& e, CanvasUpdate stage) {
  ++Q().rebuilds;
  try {
    e.Rebuild(stage);
  } catch (const std::exception& error) {
    auto* c = dynamic_cast<Component*>(&e);
    Debug::LogException(error.what(), c ? c->DebugPath() : std::string());
  }
}

void Remove(std::vector<ICanvasElement*>& list, ICanvasElement* e) {
  for (auto& entry : list)
    if (entry == e) entry = nullptr;
}
}  // namespace

ICanvasElement::~ICanvasElement() {
  // The derived object is already gone at this point, so unregistering may use only the address
  // and the two flags, no virtual calls.
  if (queuedForLayout_ || queuedForGraphics_) CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
}

Transform* ICanvasElement::canvasElementTransform() {
  auto* c = dynamic_cast<Component*>(this);
  return c && !c->IsDestroyed() ? &c->transform() : nullptr;
}

bool ICanvasElement::IsCanvasElementAlive() const {
  auto* c = dynamic_cast<const Component*>(this);
  // An element that is not a component counts as alive, though its default transform is null.
  return !c || !c->IsDestroyed();
}

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement& element) {
  if (element.queuedForLayout_) return false;
  element.queuedForLayout_ = true;
  Q().layout.push_back(&element);
  return true;
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement& element) {
  if (element.queuedForGraphics_) return false;
  element.queuedForGraphics_ = true;
  Q().graphics.push_back(&element);
  return true;
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement& element) {
  Queues& q = Q();
  if (element.queuedForLayout_) {
    Remove(q.layout, &element);
    // A work list may be in the middle of a loop that holds indices into it, so its slot is set to
    // null and not erased; the loops skip nulls.
    Remove(q.layoutWork, &element);
    std::erase(q.layout, nullptr);
    element.queuedForLayout_ = false;
  }
  if (element.queuedForGraphics_) {
    Remove(q.graphics, &element);
    Remove(q.graphicsWork, &element);
    std::erase(q.graphics, nullptr);
    element.queuedForGraphics_ = false;
  }
}

bool CanvasUpdateRegistry::IsRebuildingLayout() { return Q().rebuildingLayout; }
int64_t CanvasUpdateRegistry::rebuildCount() { return Q().rebuilds; }

void CanvasUpdateRegistry::RunLayout() {
  Queues& q = Q();
  q.layoutWork.swap(q.layout);
  q.order.clear();
  for (size_t i = 0; i < q.layoutWork.size(); ++i)
    if (q.layoutWork[i]) q.order.emplace_back(Depth(q.layoutWork[i]), i);
  // Pairs sort by depth, then by place in the queue. Depths 2, 0, 2 at indices 0, 1, 2 run as
  // index 1, 0, 2, so parents go first and ties keep their order.
  std::sort(q.order.begin(), q.order.end());
  q.rebuildingLayout = true;
  for (CanvasUpdate stage : {CanvasUpdate::Prelayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout}) {
    for (auto [depth, i] : q.order) {
      ICanvasElement* e = q.layoutWork[i];
      if (e && e->IsCanvasElementAlive()) Run(*e, stage);
    }
  }
  q.rebuildingLayout = false;
  for (auto [depth, i] : q.order) {
    ICanvasElement* e = q.layoutWork[i];
    if (!e) continue;
    // Cleared before LayoutComplete, so that the callback can queue the element again for a later
    // round.
    e->queuedForLayout_ = false;
    q.layoutWork[i] = nullptr;
    if (e->IsCanvasElementAlive()) e->LayoutComplete();
  }
  q.layoutWork.clear();
}

void CanvasUpdateRegistry::RunGraphics() {
  Queues& q = Q();
  q.graphicsWork.swap(q.graphics);
  q.rebuildingGraphics = true;
  for (CanvasUpdate stage : {CanvasUpdate::PreRender, CanvasUpdate::LatePreRender}) {
    // Graphics run in queue order, with no sorting by depth.
    for (size_t i = 0; i < q.graphicsWork.size(); ++i) {
      ICanvasElement* e = q.graphicsWork[i];
      if (e && e->IsCanvasElementAlive()) Run(*e, stage);
    }
  }
  q.rebuildingGraphics = false;
  for (size_t i = 0; i < q.graphicsWork.size(); ++i) {
    ICanvasElement* e = q.graphicsWork[i];
    if (!e) continue;
    e->queuedForGraphics_ = false;
    q.graphicsWork[i] = nullptr;
    if (e->IsCanvasElementAlive()) e->GraphicUpdateComplete();
  }
  q.graphicsWork.clear();
}

void CanvasUpdateRegistry::PerformUpdate() {
  Queues& q = Q();
  if (q.rebuildingLayout || q.rebuildingGraphics) return;  // a rebuild asked for a rebuild: it is running
  for (int round = 0; round < kMaxRounds && (!q.layout.empty() || !q.graphics.empty()); ++round) {
    if (!q.layout.empty()) RunLayout();
    // Checked after the layout pass, so graphics that layout has just queued run in the same
    // round. Layouts queued by graphics wait for the next round.
    if (!q.graphics.empty()) RunGraphics();
  }
}

}  // namespace engine::ui
