#pragma once
// A soft stripe of light across a rectangle: transparent at its edges, solid along its middle, and reaching 50
// units past the rectangle on either side. Its offset moves it from below the rectangle (-1) to above it (1).
#include "engine/ui/maskable_graphic.h"

namespace ui_graphics {

class ShineBandGraphic final : public engine::ui::MaskableGraphic {
 public:
  static void Describe(engine::TypeInfo<ShineBandGraphic>& type);

  /// The band's centre lies 2 x the rect's height x this above the rect's centre line.
  float BandOffset() const { return bandOffset_; }
  void SetBandOffset(float value);
  /// The band's thickness as a share of the rect's height.
  float BandWidth() const { return bandWidth_; }
  void SetBandWidth(float value);

 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

 private:
  float bandOffset_ = -1;
  float bandWidth_ = 1;
};

}  // namespace ui_graphics
