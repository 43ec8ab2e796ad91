#include "ui_graphics/shader_effects/ui_effect_shaders.h"

#include "engine/graphics/shader.h"

namespace ui_graphics::effect_shaders {

namespace {

// Every effect shares this vertex stage; `canvasPosition` is where the fragment lies on its canvas.
constexpr const char* kVertex = R"(
uniform mat4 viewProjection;
in vec3 inPosition;
in vec2 inUV;
in vec4 inColor;
out vec2 uv;
out vec4 color;
out vec2 canvasPosition;
void main() {
  uv = inUV;
  color = inColor;
  canvasPosition = inPosition.xy;
  gl_Position = viewProjection * vec4(inPosition, 1.0);
})";

constexpr const char* kGreyscaleFragment = R"(
precision mediump float;
uniform sampler2D mainTex;
uniform vec4 tint;
in vec2 uv;
in vec4 color;
out vec4 fragColor;
void main() {
  vec4 c = texture(mainTex, uv) * color * tint;
  float luma = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(vec3(luma), c.a);
})";

constexpr const char* kSepiaFragment = R"(
precision mediump float;
uniform sampler2D mainTex;
uniform vec4 tint;
in vec2 uv;
in vec4 color;
out vec4 fragColor;
void main() {
  vec4 c = texture(mainTex, uv) * color * tint;
  vec3 toned = vec3(dot(c.rgb, vec3(0.393, 0.769, 0.189)), dot(c.rgb, vec3(0.349, 0.686, 0.168)),
                    dot(c.rgb, vec3(0.272, 0.534, 0.131)));
  fragColor = vec4(min(toned, vec3(1.0)), c.a);
})";

constexpr const char* kInvertFragment = R"(
precision mediump float;
uniform sampler2D mainTex;
uniform vec4 tint;
in vec2 uv;
in vec4 color;
out vec4 fragColor;
void main() {
  vec4 c = texture(mainTex, uv) * color * tint;
  fragColor = vec4(vec3(1.0) - c.rgb, c.a);
})";

// Samples the texture once at the centre of each block of blockSize x blockSize texels.
constexpr const char* kPixelateFragment = R"(
precision mediump float;
uniform sampler2D mainTex;
uniform vec4 tint;
uniform float blockSize;
in vec2 uv;
in vec4 color;
out vec4 fragColor;
void main() {
  vec2 texels = vec2(textureSize(mainTex, 0));
  vec2 block = max(blockSize, 1.0) / texels;
  vec2 centre = (floor(uv / block) + 0.5) * block;
  fragColor = texture(mainTex, centre) * color * tint;
})";

// Darkens every other band of three screen rows and brightens the rest a little, like an old monitor.
constexpr const char* kScanlinesFragment = R"(
precision mediump float;
uniform sampler2D mainTex;
uniform vec4 tint;
in vec2 uv;
in vec4 color;
out vec4 fragColor;
void main() {
  vec4 c = texture(mainTex, uv) * color * tint;
  bool dark = mod(floor(gl_FragCoord.y / 3.0), 2.0) > 0.5;
  fragColor = vec4(c.rgb * (dark ? 0.35 : 1.15), c.a);
})";

constexpr const char* kCropFragment = R"(
precision mediump float;
uniform sampler2D mainTex;
uniform vec4 tint;
uniform float cropX;
uniform float cropY;
in vec2 uv;
in vec4 color;
out vec4 fragColor;
void main() {
  if (uv.x > 1.0 - cropX || uv.y > 1.0 - cropY) discard;
  fragColor = texture(mainTex, uv) * color * tint;
})";

constexpr const char* kSoftMaskFragment = R"(
precision mediump float;
uniform sampler2D mainTex;
uniform vec4 tint;
uniform sampler2D maskTex;
uniform vec4 maskTexScaleOffset;
uniform float maskThreshold;
uniform float invertMask;
uniform int maskFromRed;
uniform int hideOutside;
in vec2 uv;
in vec4 color;
in vec2 canvasPosition;
out vec4 fragColor;
void main() {
  vec4 c = texture(mainTex, uv) * color * tint;
  vec2 maskUv = canvasPosition * maskTexScaleOffset.xy + maskTexScaleOffset.zw;
  vec4 m = texture(maskTex, clamp(maskUv, 0.0, 1.0));
  float amount = maskFromRed != 0 ? m.r : m.a;
  if (invertMask > 0.5) amount = 1.0 - amount;
  amount = clamp((amount - maskThreshold) / max(1.0 - maskThreshold, 0.0001), 0.0, 1.0);
  bool outside = any(lessThan(maskUv, vec2(0.0))) || any(greaterThan(maskUv, vec2(1.0)));
  if (hideOutside != 0 && outside) amount = 0.0;
  fragColor = vec4(c.rgb, c.a * amount);
})";

// Particles: a soft picture (white when there is none), brightened where it is dense so that overlaps glow.
constexpr const char* kParticlesFragment = R"(
precision mediump float;
uniform sampler2D mainTex;
uniform vec4 tint;
in vec2 uv;
in vec4 color;
out vec4 fragColor;
void main() {
  vec4 c = texture(mainTex, uv) * color * tint;
  fragColor = vec4(c.rgb * (1.0 + 0.5 * c.a), c.a);
})";

std::shared_ptr<engine::Shader> Make(std::string_view name, const char* fragment) {
  auto shader = std::make_shared<engine::Shader>(std::string(name), kVertex, fragment);
  shader->defaults.SetColor(engine::shader_names::kTint, engine::Color::white());
  // Without a texture of its own a material still has one: the white fallback.
  shader->defaults.SetTexture(engine::shader_names::kMainTex, nullptr);
  return shader;
}

}  // namespace

void RegisterAll() {
  static const bool registered = [] {
    engine::Shader::Register(Make(kGreyscale, kGreyscaleFragment));
    engine::Shader::Register(Make(kSepia, kSepiaFragment));
    engine::Shader::Register(Make(kInvert, kInvertFragment));
    auto pixelate = Make(kPixelate, kPixelateFragment);
    pixelate->defaults.SetFloat(kBlockSize, 8);
    engine::Shader::Register(std::move(pixelate));
    engine::Shader::Register(Make(kScanlines, kScanlinesFragment));
    engine::Shader::Register(Make(kCrop, kCropFragment));
    auto mask = Make(kSoftMask, kSoftMaskFragment);
    mask->defaults.SetVector(std::string(kMaskTex) + "ScaleOffset", {1, 1, 0, 0});
    engine::Shader::Register(std::move(mask));
    engine::Shader::Register(Make(kParticles, kParticlesFragment));
    return true;
  }();
  (void)registered;
}

std::shared_ptr<engine::Shader> Find(std::string_view name) {
  RegisterAll();
  return engine::Shader::Find(name);
}

}  // namespace ui_graphics::effect_shaders
