#pragma once
// What one draw is made of: the vertex layout for 2D geometry and the state a batch shares.
#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace engine {

class Material;
class Texture2D;

/// 24 bytes: position (z is carried for sorting and 3D cameras), texture coordinates, colour as bytes.
struct Vertex2D {
  Vector3 position;
  Vector2 uv;
  Color32 color{255, 255, 255, 255};
};
static_assert(sizeof(Vertex2D) == 24);

enum class BlendMode : uint8_t {
  Opaque,         ///< No blending.
  Alpha,          ///< Source over, with straight alpha.
  Premultiplied,  ///< Source over, with colour already multiplied by alpha.
  Additive,       ///< Adds colour scaled by alpha; leaves the destination's alpha.
};

/// Stencil use for nested masks. The stencil counts how many masks cover each pixel: masks nest by depth, the
/// outermost at depth 1.
enum class StencilOp : uint8_t {
  None,  ///< No stencil test.
  Push,  ///< Draws a mask at `depth`: only where the stencil equals depth - 1, raising it to depth.
  Test,  ///< Draws only where the stencil equals `depth`.
  Pop,   ///< Removes the mask at `depth`: where the stencil equals depth, lowers it to depth - 1.
};

struct StencilState {
  StencilOp op = StencilOp::None;
  uint8_t depth = 0;
  bool writeColor = true;  ///< False for a mask that shapes what is inside it without being seen itself.
  constexpr bool operator==(const StencilState&) const = default;
};

/// Draws with the same state can be merged into one call.
struct DrawState {
  const Material* material = nullptr;  ///< Null draws with the built-in sprite material.
  const Texture2D* texture = nullptr;  ///< Goes to the material's main texture; null keeps the material's own.
  /// Goes to the material's `alphaTex`, for the split-alpha shader; null keeps the material's own.
  const Texture2D* alphaTexture = nullptr;
  BlendMode blend = BlendMode::Alpha;
  StencilState stencil;
  /// Drawn with the depth test and depth writes, as lit 3D meshes are; 2D drawing has neither.
  bool depthTest = false;
  constexpr bool operator==(const DrawState&) const = default;
};

}  // namespace engine
