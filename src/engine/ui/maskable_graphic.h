#pragma once
#include "engine/ui/graphic.h"

namespace engine::ui {

/// A graphic that the masks and clipping rectangles above it apply to (unless `maskable` is turned off).
class MaskableGraphic : public Graphic {
 public:
  static void Describe(TypeInfo<MaskableGraphic>& type);

  bool maskable() const { return maskable_; }
  void SetMaskable(bool value);

 protected:
  bool IsMaskable() const override { return maskable_; }

 private:
  bool maskable_ = true;
};

}  // namespace engine::ui
