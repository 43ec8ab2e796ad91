#pragma once
// A GLSL ES 3.00 program. Vertices arrive as `inPosition` (vec3), `inUV` (vec2) and `inColor` (vec4, 0..1); the
// device sets `viewProjection` (mat4) on every program that declares it, and every other uniform from the material,
// else from the shader's defaults, else zero. Sampler uniforms take textures; `mainTex` is the one a draw's texture
// goes to.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/graphics/material_properties.h"

namespace engine {

namespace shader_names {
inline constexpr std::string_view kMainTex = "mainTex";
inline constexpr std::string_view kTint = "tint";
inline constexpr std::string_view kViewProjection = "viewProjection";
/// Sprite shader: fragments with alpha at or below this are discarded, so a mask's stencil follows its picture.
inline constexpr std::string_view kAlphaClip = "alphaClip";
/// Split-alpha sprite shader: the texture whose red channel is the alpha of `mainTex`.
inline constexpr std::string_view kAlphaTex = "alphaTex";
}  // namespace shader_names

/// Shaders are assets, shared by the materials that draw with them.
class Shader : public Asset {
 public:
  /// A source without a #version line gets "#version 300 es".
  Shader(std::string name, std::string vertexSource, std::string fragmentSource);
  ~Shader() override;
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  /// Makes a shader and compiles it at once when a graphics device exists, so mistakes show where it is made.
  static std::shared_ptr<Shader> Create(std::string name, std::string vertexSource, std::string fragmentSource);
  /// Textured, coloured by vertex and by `tint`.
  static const std::shared_ptr<Shader>& Sprite();
  /// Vertex colour times `tint`, no texture.
  static const std::shared_ptr<Shader>& SolidColor();
  /// As Sprite, for textures stored without alpha: the alpha comes from the red channel of `alphaTex`.
  static const std::shared_ptr<Shader>& SplitAlphaSprite();
  /// The sprite shader's vertex stage (`uv` and `color` out), for shaders that colour sprites their own way.
  static std::string_view SpriteVertexSource();
  /// What the sprite shader's fragment stage declares first: `mainTex`, `tint`, `uv` and `color` in, `fragColor`
  /// out. A fragment stage that colours sprites its own way starts with it and adds its own main().
  static std::string_view SpriteFragmentHead();

  /// The shader registered under `name` (the built-ins are "Sprite" and "Solid colour"); null when there is none.
  static std::shared_ptr<Shader> Find(std::string_view name);
  /// Makes the shader findable by its name; a later one of the same name takes its place.
  static void Register(std::shared_ptr<Shader> shader);

  /// Compiles and links now; needs a graphics device. Logs the compiler's messages and returns false on failure;
  /// a shader that failed draws nothing.
  bool Compile() const;
  bool failed() const { return failed_; }

  /// Values for uniforms that a material leaves unset.
  PropertyBlock defaults;

 private:
  friend class GraphicsDevice;
  struct Uniform {
    std::string name;
    unsigned type = 0;  ///< The GL type of the uniform.
    int location = -1;
    int textureUnit = -1;  ///< For samplers.
  };

  std::string vertexSource_;
  std::string fragmentSource_;
  // The device's compiled program: a cache of the sources above.
  mutable unsigned program_ = 0;
  mutable int generation_ = 0;
  mutable bool failed_ = false;
  mutable int viewProjectionLocation_ = -1;
  mutable std::vector<Uniform> uniforms_;
};

}  // namespace engine
