#pragma once
// Sizes its rectangle to fill its parent less what does not make whole tiles, so a tiled image shows whole tiles.
#include "engine/core/vector.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"

namespace ui_controls {

/// Stretches over its parent and gives up the remainder: its size is `frameSize` plus a whole number of
/// `tileStep` on each axis where the step is above 0.001; elsewhere it fills the parent exactly.
class TileMultipleSizeFitter : public engine::ui::UIBehaviour, public engine::ui::ILayoutSelfController {
 public:
  static constexpr float kMinTileStep = 0.001f;

  static void Describe(engine::TypeInfo<TileMultipleSizeFitter>& type);

  engine::Vector2 frameSize() const { return frameSize_; }
  void SetFrameSize(engine::Vector2 value);
  engine::Vector2 tileStep() const { return tileStep_; }
  void SetTileStep(engine::Vector2 value);

  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}
  void SetDirty();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { UpdateRect(); }
  void UpdateRect();

 private:
  engine::ui::RectTransform& rect();

  engine::Vector2 frameSize_;  ///< The part of the parent's size that is not tiled.
  engine::Vector2 tileStep_;   ///< One tile's size per axis.
  engine::ui::RectTransform* rect_ = nullptr;
  engine::ui::DrivenRectTransformTracker tracker_;
  bool updating_ = false;
};

}  // namespace ui_controls
