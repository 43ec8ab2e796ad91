#pragma once
// The step that circles and polygons build their fans with: each quad runs from the previous spoke to the next,
// as a wedge from the centre when filled or as a piece of ring otherwise.
#include <array>

#include "engine/core/vector.h"

namespace ui_graphics {

class FanQuad {
 public:
  /// Spoke ends are at `outer` and `inner` along each direction (signed distances from the centre).
  FanQuad(float outer, float inner, bool fill) : outer_(outer), inner_(inner), fill_(fill) {}

  /// The quad from the previous spoke to the one at cos `c`, sin `s`: previous outer, new outer, new inner (the
  /// centre when filled), previous inner (the centre when filled). The first quad starts at the centre.
  std::array<engine::Vector2, 4> Next(float c, float s);

  /// Lets the next quads use other spoke lengths (a polygon's corners each have their own).
  void SetRadii(float outer, float inner) {
    outer_ = outer;
    inner_ = inner;
  }

 private:
  float outer_, inner_;
  bool fill_;
  engine::Vector2 prevOuter_, prevInner_;
};

}  // namespace ui_graphics
