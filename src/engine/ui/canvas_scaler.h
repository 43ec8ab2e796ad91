#pragma once
#include "engine/core/vector.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

/// Sets its root canvas's scale factor: a constant one, one that follows the screen's size against a reference
/// resolution, or one that keeps physical sizes by the screen's density.
class CanvasScaler : public UIBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
  enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

  static void Describe(TypeInfo<CanvasScaler>& type);

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  /// Sprite pixels for one canvas unit at the reference.
  float referencePixelsPerUnit = 100;
  /// ConstantPixelSize: the factor.
  float scaleFactor = 1;
  /// ScaleWithScreenSize: the resolution the layout was made for.
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  /// MatchWidthOrHeight: 0 follows the width, 1 the height, in between a blend (taken in logarithms).
  float matchWidthOrHeight = 0;
  /// ConstantPhysicalSize: the unit of a canvas unit, and the densities assumed.
  Unit physicalUnit = Unit::Points;
  float fallbackScreenDPI = 96;
  float defaultSpriteDPI = 96;

  /// The factor it would set now.
  float ComputeScaleFactor() const;
  void Update() override { Handle(); }

 protected:
  void OnEnable() override { Handle(); }
  void OnDisable() override;
  virtual void Handle();
};

}  // namespace engine::ui
