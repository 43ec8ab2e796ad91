#pragma once
// The few calls everything draws through: targets, viewport, clear, a view-projection, and batches of 2D vertices
// with a material, blend mode and stencil state. 2D drawing has no face culling, no depth test and no depth writes;
// a draw that asks for the depth test (lit 3D meshes) gets it, with depth writes, and still no face culling.
// One device exists at a time, on the window's GL context; textures, shaders and render textures upload to it at
// first use, and the pictures of content as they load.
#include <cstdint>
#include <span>

#include "engine/core/color.h"
#include "engine/core/quaternion.h"
#include "engine/graphics/draw_state.h"
#include "engine/graphics/image.h"
#include "engine/graphics/material.h"
#include "engine/platform/screen_mapping.h"

namespace engine {

class Window;
class RenderTexture;
class Shader;
class Texture2D;

/// Counts since the last BeginFrame or ResetStats.
struct RenderStats {
  int drawCalls = 0;
  int vertices = 0;
  int indices = 0;
  int textureBinds = 0;  ///< Changes of the texture bound to a unit.
  int shaderSwitches = 0;
};

class GraphicsDevice {
 public:
  /// Needs the window's GL context to be current, as it is after Window::Open.
  explicit GraphicsDevice(Window& window);
  ~GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  static GraphicsDevice* Current();
  /// Changes with every device, so GL objects from an earlier context are known to be gone; 0 with no device.
  static int Generation();
  /// The window it draws to.
  Window& window() const { return window_; }

  /// Resets the counts, draws to the screen, clears all of it (bars too) to `bars`, and sets the viewport to the
  /// design screen.
  void BeginFrame(Color bars = Color::black());
  const RenderStats& stats() const { return stats_; }
  void ResetStats() { stats_ = {}; }

  /// Null draws to the screen with the design screen as viewport; a render texture gets all of itself.
  void SetRenderTarget(RenderTexture* target);
  RenderTexture* renderTarget() const { return target_; }
  /// In pixels: the drawable for the screen.
  Vector2Int targetSize() const;
  /// Pixels of the current target, origin at the lower left. Drawing and clearing stay inside it.
  void SetViewport(PixelRect viewport);
  PixelRect viewport() const { return viewport_; }
  /// Clears colour, stencil and depth inside the viewport.
  void Clear(Color color);
  /// Clears stencil and depth inside the viewport and keeps the colour.
  void ClearDepthAndStencil();

  /// Given to every shader's `viewProjection`. The default maps the design screen, origin at its lower left, with
  /// z from -1000 to 1000.
  void SetViewProjection(const Matrix4x4& matrix) { viewProjection_ = matrix; }
  const Matrix4x4& viewProjection() const { return viewProjection_; }

  /// Draws indexed triangles; indices count from the first of `vertices`.
  void Draw(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices, const DrawState& state);

  /// The current target's pixels inside `area` (all of it by default), rows from the bottom.
  Image ReadPixels() const;
  Image ReadPixels(PixelRect area) const;

  /// The material a DrawState without one draws with.
  const Material& defaultMaterial() const { return defaultMaterial_; }

 private:
  friend class Texture2D;
  friend class Shader;
  friend class RenderTexture;

  // Uploads what is pending and returns the GL texture; binds it to unit 0 on the way if it had to upload.
  unsigned PrepareTexture(const Texture2D& texture);
  bool PrepareShader(const Shader& shader);
  unsigned PrepareTarget(RenderTexture& target);
  void DeleteTexture(unsigned name);
  void DeleteProgram(unsigned program);
  void DeleteTarget(RenderTexture& target);

  void BindFramebuffer(unsigned framebuffer);
  void BindTexture(int unit, unsigned name);
  void ApplyUniforms(const Shader& shader, const Material& material, const Texture2D* mainTexture,
                     const Texture2D* alphaTexture);
  /// The alpha clip of a draw: the material's, or at least 0 while a draw marks or clears the stencil, so that a
  /// mask follows its picture and its transparent pixels neither mark nor clear.
  void ApplyAlphaClip(const Shader& shader, const Material& material, const StencilState& stencil);
  void ApplyBlend(BlendMode blend);
  void ApplyStencil(const StencilState& stencil);
  void SetColorWrite(bool on);
  void ApplyDepth(bool test);

  Window& window_;
  RenderTexture* target_ = nullptr;
  PixelRect viewport_;
  Matrix4x4 viewProjection_;
  RenderStats stats_;
  Material defaultMaterial_;
  std::unique_ptr<Texture2D> white_;

  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;

  // What GL holds now, to skip repeated state changes.
  static constexpr int kTextureUnits = 16;
  unsigned boundTextures_[kTextureUnits] = {};
  int activeUnit_ = 0;
  unsigned program_ = 0;
  unsigned framebuffer_ = 0;
  BlendMode blend_ = BlendMode::Opaque;
  StencilState stencil_;
  bool colorWrite_ = true;
  bool depthTest_ = false;
  // The uniforms last set on `program_`, as (material version, defaults version); the view-projection is set on
  // every draw.
  unsigned uniformsProgram_ = 0;
  uint64_t uniformsVersion_ = 0;
  uint64_t defaultsVersion_ = 0;
  // The alpha clip last set on `alphaClipProgram_` (0: not known).
  unsigned alphaClipProgram_ = 0;
  float alphaClip_ = 0;
};

}  // namespace engine
