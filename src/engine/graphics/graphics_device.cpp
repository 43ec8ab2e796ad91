/*
 * Owns the GL objects for drawing and issues each draw call through a cache of GL state. Draw
 * checks the indices, prepares the shader, then applies uniforms, alpha clip, blending, stencil
 * and depth before uploading the geometry. The Apply methods compare the request with what was
 * last set and skip calls that would change nothing. GL state changed elsewhere without updating
 * these members would make the cache wrong. Render targets, viewport and clears go through the
 * same object, because they share the colour and depth masks with drawing.
 */
#include "engine/graphics/graphics_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/platform/window.h"

namespace engine {

namespace {
GraphicsDevice* gCurrent = nullptr;
// Zero while no device is current. Numbers are not reused: after device 1 is destroyed this is 0,
// and the next device gets 2, so things made under an earlier one can be told apart.
int gGeneration = 0;
int gLastGeneration = 0;

// Vertex inputs by location; shaders name them so and the device binds them before linking.
constexpr GLuint kPositionLocation = 0;
constexpr GLuint kUvLocation = 1;
constexpr GLuint kColorLocation = 2;

/// Where a vertex field lies in the bound buffer, in the pointer GL takes an offset as.
const void* BufferOffset(size_t offset) {
  return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr): GL's own form
}
}  // namespace

GraphicsDevice* GraphicsDevice::Current() { return gCurrent; }
int GraphicsDevice::Generation() { return gGeneration; }

GraphicsDevice::GraphicsDevice(Window& window) : window_(window) {
  if (gCurrent != nullptr) Debug::LogError("A second graphics device was made; the first one stops working");
  gCurrent = this;
  gGeneration = ++gLastGeneration;

  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  // The vertex array records these pointers together with the buffer bound now. Draw refills the
  // same buffer, so the layout need not be set again.
  glEnableVertexAttribArray(kPositionLocation);
  glVertexAttribPointer(kPositionLocation, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                        BufferOffset(offsetof(Vertex2D, position)));
  glEnableVertexAttribArray(kUvLocation);
  glVertexAttribPointer(kUvLocation, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), BufferOffset(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(kColorLocation);
  // Normalised, so a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(kColorLocation, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D),
                        BufferOffset(offsetof(Vertex2D, color)));

  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  // Stays on for good: SetViewport moves the scissor box, and clears are confined by it.
  glEnable(GL_SCISSOR_TEST);
  // Rows are read without padding; under GL's default of 4, a row of 3 single-byte pixels would be
  // taken as 4 bytes long.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);

  white_ = std::make_unique<Texture2D>(Image(1, 1, Color32(255, 255, 255, 255)), TextureSettings{false});
  white_->SetName("white");
  Vector2Int design = window.designSize();
  viewProjection_ = Matrix4x4::Ortho(0, static_cast<float>(design.x), 0, static_cast<float>(design.y), -1000, 1000);
  framebuffer_ = 1;  // unknown, so the first bind goes through
  SetRenderTarget(nullptr);
}

GraphicsDevice::~GraphicsDevice() {
  // Released first, while this device is still the current one and its generation still stands.
  white_.reset();
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  // If a newer device has taken over, its registration is left alone.
  if (gCurrent == this) {
    gCurrent = nullptr;
    gGeneration = 0;
  }
}

void GraphicsDevice::BeginFrame(Color bars) {
  ResetStats();
  SetRenderTarget(nullptr);
  Vector2Int size = targetSize();
  // The clear is limited by the scissor box, so the box is first opened to the whole target.
  // Narrowing it afterwards leaves the bar colour around the window's viewport.
  SetViewport({0, 0, size.x, size.y});
  Clear(bars);
  SetViewport(window_.viewport());
}

Vector2Int GraphicsDevice::targetSize() const {
  if (target_ != nullptr) return {target_->width(), target_->height()};
  return window_.drawableSize();
}

void GraphicsDevice::BindFramebuffer(unsigned framebuffer) {
  if (framebuffer == framebuffer_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  framebuffer_ = framebuffer;
}

void GraphicsDevice::SetRenderTarget(RenderTexture* target) {
  if (target != nullptr) {
    unsigned framebuffer = PrepareTarget(*target);
    // A target that cannot be prepared leaves the previous target, framebuffer and viewport in
    // force.
    if (framebuffer == 0) return;
    target_ = target;
    BindFramebuffer(framebuffer);
    SetViewport({0, 0, target->width(), target->height()});
  } else {
    target_ = nullptr;
    BindFramebuffer(window_.framebufferName());
    SetViewport(window_.viewport());
  }
}

void GraphicsDevice::SetViewport(PixelRect viewport) {
  viewport_ = viewport;
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  // glViewport alone does not confine glClear; the matching scissor box does.
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
}

void GraphicsDevice::SetColorWrite(bool on) {
  if (on == colorWrite_) return;
  GLboolean flag = on ? GL_TRUE : GL_FALSE;
  glColorMask(flag, flag, flag, flag);
  colorWrite_ = on;
}

void GraphicsDevice::Clear(Color color) {
  // glClear obeys the write masks, so a preceding mask draw with colour off would otherwise keep
  // the old colour. The next draw sets the colour mask again in ApplyStencil.
  SetColorWrite(true);
  glStencilMask(0xFF);
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClearStencil(0);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Depth writes go back to what depthTest_ records, as ApplyDepth would otherwise skip a mask it
  // believes is already set.
  glDepthMask(depthTest_ ? GL_TRUE : GL_FALSE);
}

void GraphicsDevice::ClearDepthAndStencil() {
  glStencilMask(0xFF);
  glDepthMask(GL_TRUE);
  glClearStencil(0);
  glClearDepthf(1.0f);
  glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDepthMask(depthTest_ ? GL_TRUE : GL_FALSE);
}

void GraphicsDevice::ApplyDepth(bool test) {
  if (test == depthTest_) return;
  if (test) {
    glEnable(GL_DEPTH_TEST);
    // A fragment at equal depth passes, so of two surfaces at the same depth the later one shows.
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(test ? GL_TRUE : GL_FALSE);
  depthTest_ = test;
}

void GraphicsDevice::BindTexture(int unit, unsigned name) {
  if (boundTextures_[unit] == name) return;
  if (activeUnit_ != unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    activeUnit_ = unit;
  }
  glBindTexture(GL_TEXTURE_2D, name);
  boundTextures_[unit] = name;
  ++stats_.textureBinds;
}

// Kept apart from the other uniforms because the value also depends on the stencil operation: one
// unchanged material can draw as a mask and then as content. It must run after ApplyUniforms,
// which may write the plain material value to the same uniform.
void GraphicsDevice::ApplyAlphaClip(const Shader& shader, const Material& material, const StencilState& stencil) {
  auto it = std::find_if(shader.uniforms_.begin(), shader.uniforms_.end(),
                         [](const Shader::Uniform& u) { return u.name == shader_names::kAlphaClip; });
  if (it == shader.uniforms_.end() || it->type != GL_FLOAT) return;
  const MaterialProperty* p = material.properties().Find(shader_names::kAlphaClip);
  if (p == nullptr) p = shader.defaults.Find(shader_names::kAlphaClip);
  float clip = p != nullptr ? p->values[0] : 0.0f;
  // Mask draws use at least 0: a clip of -1 becomes 0, while 0.5 stays.
  if (stencil.op == StencilOp::Push || stencil.op == StencilOp::Pop) clip = std::max(clip, 0.0f);
  if (alphaClipProgram_ == shader.program_ && alphaClip_ == clip) return;
  glUniform1f(it->location, clip);
  alphaClipProgram_ = shader.program_;
  alphaClip_ = clip;
}

void GraphicsDevice::ApplyBlend(BlendMode blend) {
  if (blend == blend_) return;
  if (blend == BlendMode::Opaque) {
    glDisable(GL_BLEND);
  } else {
    // Blending needs enabling only when leaving Opaque; between the other modes just the factors
    // change.
    if (blend_ == BlendMode::Opaque) glEnable(GL_BLEND);
    switch (blend) {
      case BlendMode::Alpha:
        // Alpha has its own source factor of one, so coverage adds up: 0.5 over 0.5 gives 0.75,
        // where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case BlendMode::Premultiplied:
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case BlendMode::Additive:
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
      case BlendMode::Opaque:
        break;
    }
  }
  blend_ = blend;
}

void GraphicsDevice::ApplyStencil(const StencilState& stencil) {
  // Set before the early return, because Clear may have turned colour writes on while stencil_
  // stayed the same. Without a stencil operation, writeColor is ignored and colour is written.
  SetColorWrite(stencil.op == StencilOp::None || stencil.writeColor);
  if (stencil == stencil_) return;
  if (stencil.op == StencilOp::None) {
    glDisable(GL_STENCIL_TEST);
  } else {
    if (stencil_.op == StencilOp::None) glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    GLint depth = stencil.depth;
    switch (stencil.op) {
      case StencilOp::Push:
        // Push at depth 2 passes where the count is 1 and raises it to 2, so an inner mask cannot
        // spill outside its parent. A depth of 0 is compared as 0, not -1.
        glStencilFunc(GL_EQUAL, std::max(depth - 1, 0), 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        break;
      case StencilOp::Test:
        glStencilFunc(GL_EQUAL, depth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
      case StencilOp::Pop:
        // Undoes the matching push: at depth 2, pixels counting 2 drop to 1, and the outer mask
        // holds again.
        glStencilFunc(GL_EQUAL, depth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        break;
      case StencilOp::None:
        break;
    }
  }
  stencil_ = stencil;
}

void GraphicsDevice::ApplyUniforms(const Shader& shader, const Material& material, const Texture2D* mainTexture,
                                   const Texture2D* alphaTexture) {
  const PropertyBlock& own = material.properties();
  const PropertyBlock& defaults = shader.defaults;
  if (shader.viewProjectionLocation_ >= 0)
    glUniformMatrix4fv(shader.viewProjectionLocation_, 1, GL_FALSE, viewProjection_.m);
  // Plain values may be skipped only if the program, the material's version and the defaults'
  // version all match the last draw. Textures are still resolved each time, because the draw state
  // can change them without touching a version.
  bool valuesCurrent = uniformsProgram_ == shader.program_ && uniformsVersion_ == own.version() &&
                       defaultsVersion_ == defaults.version();
  // Textures first: an upload may disturb unit 0, so every unit is bound after all of them are ready.
  struct Sampler {
    int unit;
    unsigned name;
  };
  Sampler samplers[kTextureUnits];
  int samplerCount = 0;
  for (const auto& u : shader.uniforms_) {
    const MaterialProperty* p = own.Find(u.name);
    // The shader's default serves only if the material lacks the property altogether; a material
    // property holding a null texture falls through to white.
    if (p == nullptr) p = defaults.Find(u.name);
    if (u.textureUnit >= 0) {
      const Texture2D* texture = nullptr;
      if (mainTexture != nullptr && u.name == shader_names::kMainTex) texture = mainTexture;
      if (alphaTexture != nullptr && u.name == shader_names::kAlphaTex) texture = alphaTexture;
      if (texture == nullptr && p != nullptr) texture = p->texture.get();
      if (texture == nullptr) texture = white_.get();
      samplers[samplerCount++] = {u.textureUnit, PrepareTexture(*texture)};
      continue;
    }
    if (valuesCurrent) continue;
    // Sixteen zeros, enough for the largest type handled, a 4x4 matrix, when neither the material
    // nor the shader gives a value.
    static const std::array<float, 16> kZero{};
    const float* v = p != nullptr ? p->values.data() : kZero.data();
    switch (u.type) {
      case GL_FLOAT:
        glUniform1f(u.location, v[0]);
        break;
      case GL_FLOAT_VEC2:
        glUniform2f(u.location, v[0], v[1]);
        break;
      case GL_FLOAT_VEC3:
        glUniform3f(u.location, v[0], v[1], v[2]);
        break;
      case GL_FLOAT_VEC4:
        glUniform4f(u.location, v[0], v[1], v[2], v[3]);
        break;
      case GL_FLOAT_MAT4:
        glUniformMatrix4fv(u.location, 1, GL_FALSE, v);
        break;
      case GL_INT:
      case GL_BOOL:
        // Properties are stored as floats, so integers are cut toward zero: 2.7 becomes 2.
        glUniform1i(u.location, static_cast<GLint>(v[0]));
        break;
      default:
        break;
    }
  }
  for (int i = 0; i < samplerCount; ++i) BindTexture(samplers[i].unit, samplers[i].name);
  // The loop may have just overwritten the clip uniform, so the remembered value is dropped and
  // ApplyAlphaClip sends it again.
  if (!valuesCurrent) alphaClipProgram_ = 0;
  uniformsProgram_ = shader.program_;
  uniformsVersion_ = own.version();
  defaultsVersion_ = defaults.version();
}

void GraphicsDevice::Draw(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices,
                          const DrawState& state) {
  if (vertices.empty() || indices.empty()) return;
  uint32_t highest = *std::max_element(indices.begin(), indices.end());
  // Four vertices allow indices 0 to 3; a higher one would make GL read past the uploaded data.
  if (highest >= vertices.size()) {
    Debug::LogError(fmt::format("A draw of {} vertices refers to vertex {}; it is skipped", vertices.size(), highest));
    return;
  }
  const Material& material = state.material != nullptr ? *state.material : defaultMaterial_;
  const Shader& shader = material.shader != nullptr ? *material.shader : *Shader::Sprite();
  // Comes before program_ is compared and before any state is applied, so a shader that fails to
  // prepare leaves state and statistics untouched.
  if (!PrepareShader(shader)) return;
  if (program_ != shader.program_) {
    glUseProgram(shader.program_);
    program_ = shader.program_;
    ++stats_.shaderSwitches;
  }
  ApplyUniforms(shader, material, state.texture, state.alphaTexture);
  ApplyAlphaClip(shader, material, state.stencil);
  ApplyBlend(state.blend);
  ApplyStencil(state.stencil);
  ApplyDepth(state.depthTest);

  glBindVertexArray(vertexArray_);
  // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding, so that one
  // is bound explicitly before the upload.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Replaces the whole buffer, so the indices of each draw count from its own first vertex.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  ++stats_.drawCalls;
  stats_.vertices += static_cast<int>(vertices.size());
  stats_.indices += static_cast<int>(indices.size());
}

Image GraphicsDevice::ReadPixels() const {
  Vector2Int size = targetSize();
  return ReadPixels({0, 0, size.x, size.y});
}

// Reads the current target, clamped to its bounds, so the image can be smaller than asked: x -5
// with width 20 gives columns 0 to 14. An area wholly outside gives an empty image. Rows start at
// the bottom, as GL delivers them.
Image GraphicsDevice::ReadPixels(PixelRect area) const {
  Vector2Int size = targetSize();
  int x0 = std::clamp(area.x, 0, size.x), y0 = std::clamp(area.y, 0, size.y);
  int x1 = std::clamp(area.x + area.width, 0, size.x), y1 = std::clamp(area.y + area.height, 0, size.y);
  if (x1 <= x0 || y1 <= y0) return {};
  Image image(x1 - x0, y1 - y0);
  glReadPixels(x0, y0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.data());
  return image;
}

}  // namespace engine
