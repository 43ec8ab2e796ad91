/*
 * Feeds the positions of the target objects to a polyline as its points. Awake looks up the two
 * rect transforms and the line once, and Update does nothing unless all three were found. Each
 * frame it compares anchored positions with those stored at the last rebuild, and rebuilds only on
 * a difference.
 */
#include "ui_graphics/lines/line_anchor_linker.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui_graphics/lines/polyline_graphic.h"
#include "ui_graphics/parent_canvas_finder.h"

namespace ui_graphics {

using engine::Vector2;
using engine::ui::RectTransform;

void LineAnchorLinker::Describe(engine::TypeInfo<LineAnchorLinker>& type) {
  type.Field("targets", &LineAnchorLinker::targets);
}

void LineAnchorLinker::Awake() {
  ownRect_ = gameObject().GetComponent<RectTransform>();
  line_ = gameObject().GetComponent<PolylineGraphic>();
  if (engine::ui::Canvas* canvas = ParentCanvasFinder::GetParentCanvas(transform()))
    canvasRect_ = canvas->gameObject().GetComponent<RectTransform>();
  if (!ownRect_ || !line_ || !canvasRect_)
    engine::Debug::LogError(
        "a line anchor linker needs a rect transform and a polyline on its object and a canvas above it; it "
        "leaves the line alone",
        DebugPath());
}

void LineAnchorLinker::Update() {
  if (targets.empty() || !ownRect_ || !line_ || !canvasRect_) return;
  // A differing count skips the comparison and forces a rebuild, which covers the first run, when
  // nothing is stored yet, and targets added or removed later.
  if (lastTargetPositions_.size() == targets.size()) {
    bool moved = false;
    for (size_t i = 0; i < targets.size() && !moved; ++i)
      moved = !(targets[i]->anchoredPosition() == lastTargetPositions_[i]);
    if (!moved) return;
  }
  const Vector2 pivot = ownRect_->pivot();
  std::vector<Vector2> points;
  points.reserve(targets.size());
  for (const auto& target : targets) {
    const engine::Vector3 world = target->TransformPoint({pivot.x, pivot.y, 0});
    // Going through world space brings targets under different parents into one common space.
    const engine::Vector3 local = canvasRect_->InverseTransformPoint(world);
    points.emplace_back(local.x, local.y);
  }
  line_->SetPoints(std::move(points));
  // The points are in canvas units, not fractions, so scaling by the rect must be off.
  line_->SetRelativeToRect(false);
  lastTargetPositions_.clear();
  for (const auto& target : targets) lastTargetPositions_.push_back(target->anchoredPosition());
}

}  // namespace ui_graphics
