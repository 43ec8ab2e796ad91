/*
 * Shrinks a rectangle stretched over its parent until its size is the frame plus whole tiles.
 * UpdateRect does the work, reached from the setters and OnEnable through SetDirty, and from
 * changes of the rectangle's dimensions. A value set while the component is inactive is stored and
 * takes effect on the next enable.
 */
#include "ui_controls/layout/tile_multiple_size_fitter.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "ui_controls/tweens/value_change_helper.h"

namespace ui_controls {

namespace ui = engine::ui;

void TileMultipleSizeFitter::Describe(engine::TypeInfo<TileMultipleSizeFitter>& type) {
  using F = TileMultipleSizeFitter;
  type.Property("frameSize", &F::frameSize, &F::SetFrameSize).Property("tileStep", &F::tileStep, &F::SetTileStep);
}

void TileMultipleSizeFitter::SetFrameSize(engine::Vector2 value) {
  if (ValueChangeHelper::SetStruct(frameSize_, value)) SetDirty();
}

void TileMultipleSizeFitter::SetTileStep(engine::Vector2 value) {
  if (ValueChangeHelper::SetStruct(tileStep_, value)) SetDirty();
}

ui::RectTransform& TileMultipleSizeFitter::rect() {
  if (!rect_) rect_ = rectTransformOrNull();
  if (!rect_) throw engine::NullReferenceError("a tile multiple size fitter needs a rect transform");
  return *rect_;
}

void TileMultipleSizeFitter::OnEnable() {
  UIBehaviour::OnEnable();
  SetDirty();
}

void TileMultipleSizeFitter::OnDisable() {
  tracker_.Clear();
  ui::LayoutRebuilder::MarkLayoutForRebuild(rect());
  UIBehaviour::OnDisable();
}

void TileMultipleSizeFitter::SetDirty() {
  if (IsActive()) UpdateRect();
}

void TileMultipleSizeFitter::UpdateRect() {
  // Setting the layout below can change the rectangle's dimensions and so call back into this
  // method; updating_ stops that recursion.
  if (!IsActive() || updating_) return;
  updating_ = true;
  ui::RectTransform& r = rect();
  tracker_.Clear();
  tracker_.Add(this, &r, ui::DrivenTransformProperties::Anchors | ui::DrivenTransformProperties::AnchoredPosition);
  tracker_.Add(this, &r, ui::DrivenTransformProperties::SizeDelta);
  auto* parent = dynamic_cast<ui::RectTransform*>(r.parent());
  const engine::Vector2 s = (parent ? parent->rect().size() : engine::Vector2()) - frameSize_;
  engine::Vector2 remainder;
  for (int axis = 0; axis < 2; ++axis) {
    const float tile = tileStep_[axis];
    // A parent 250 wide with a frame of 20 and tiles of 50 leaves 230, which holds 4 tiles and a
    // remainder of 30, so the width becomes 220. The threshold also avoids dividing by a zero
    // step.
    if (tile > kMinTileStep) remainder[axis] = s[axis] - std::floor(s[axis] / tile) * tile;
  }
  r.SetLayout({0, 0}, {1, 1}, {0, 0}, -remainder, r.pivot());
  updating_ = false;
}

}  // namespace ui_controls
