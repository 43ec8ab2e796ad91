#pragma once
// Sweeps a shine band across the image on its object, clipped to the image's own shape: at set-up it puts a
// hidden mask of the same picture behind the object's other children, with a tilted band inside it. Its one
// number, the offset, moves the band from below the image (-1) to above it (1); outside that range the band is
// hidden. Animations drive the offset.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

namespace ui_graphics {

class ShineBandGraphic;

class ShineBandController final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ShineBandController>& type);
  /// Names of the objects made at set-up.
  static constexpr const char* kBandName = "Shine Band";
  static constexpr const char* kMaskName = "Shine Mask";

  float Offset() const { return offset_; }
  void SetOffset(float value);
  /// Sends the offset and the width to the band and shows or hides it.
  void ApplySettings();
  void ApplyOffset(float x);

  ShineBandGraphic* band() const;
  engine::GameObject* maskObject() const;

 public:
  void Awake() override;
  void OnDestroy() override;
  void OnDidApplyAnimationProperties() override;

 private:
  /// The band shows only while the offset is strictly between -1 and 1.
  void UpdateVisibility(float x);

  engine::Ref<ShineBandGraphic> band_;
  engine::Ref<engine::GameObject> maskObject_;
  float offset_ = -1;
  float width_ = 0.5f;
  engine::Ref<engine::ui::RectTransform> bandRect_;
};

}  // namespace ui_graphics
