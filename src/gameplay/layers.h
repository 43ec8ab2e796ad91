#pragma once
// The game's named layers as the code asks about them: is an object on one, and the mask of one.
#include <string_view>

#include "engine/assets/layer_mask.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/physics_2d.h"

namespace gameplay::layers {

inline bool IsOn(const engine::GameObject& object, std::string_view layer) {
  return object.layer() == engine::LayerMask::NameToLayer(layer);
}

/// Nothing for a layer the project does not name.
inline int Mask(std::string_view layer) { return engine::Physics2D::LayerBit(engine::LayerMask::NameToLayer(layer)); }

}  // namespace gameplay::layers
