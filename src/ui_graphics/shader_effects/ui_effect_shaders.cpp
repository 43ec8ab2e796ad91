#include "ui_graphics/shader_effects/ui_effect_shaders.h"

#include <string>
#include <utility>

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

/// The texel under the fragment in the graphic's colours, as most effects start from it.
constexpr std::string_view kShaded = "  vec4 c = texture(mainTex, uv) * color * tint;\n";

/// A fragment stage: the sprite shader's head (the graphic's texture, its vertex colour and the tint), the
/// effect's own declarations, and a main() of `body`.
std::string Fragment(std::string_view declarations, std::string_view body) {
  return std::string(engine::Shader::SpriteFragmentHead())
      .append(declarations)
      .append("void main() {\n")
      .append(body)
      .append("}\n");
}

std::string GreyscaleFragment() {
  return Fragment("", std::string(kShaded) + R"(  float luma = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(vec3(luma), c.a);
)");
}

std::string SepiaFragment() {
  return Fragment(
      "", std::string(kShaded) +
              R"(  vec3 toned = vec3(dot(c.rgb, vec3(0.393, 0.769, 0.189)), dot(c.rgb, vec3(0.349, 0.686, 0.168)),
                    dot(c.rgb, vec3(0.272, 0.534, 0.131)));
  fragColor = vec4(min(toned, vec3(1.0)), c.a);
)");
}

std::string InvertFragment() {
  return Fragment("", std::string(kShaded) + "  fragColor = vec4(vec3(1.0) - c.rgb, c.a);\n");
}

// Samples the texture once at the centre of each block of blockSize x blockSize texels.
std::string PixelateFragment() {
  return Fragment("uniform float blockSize;\n", R"(  vec2 texels = vec2(textureSize(mainTex, 0));
  vec2 block = max(blockSize, 1.0) / texels;
  vec2 centre = (floor(uv / block) + 0.5) * block;
  fragColor = texture(mainTex, centre) * color * tint;
)");
}

// Darkens every other band of three screen rows and brightens the rest a little, like an old monitor.
std::string ScanlinesFragment() {
  return Fragment("", std::string(kShaded) + R"(  bool dark = mod(floor(gl_FragCoord.y / 3.0), 2.0) > 0.5;
  fragColor = vec4(c.rgb * (dark ? 0.35 : 1.15), c.a);
)");
}

std::string CropFragment() {
  return Fragment("uniform float cropX;\nuniform float cropY;\n",
                  R"(  if (uv.x > 1.0 - cropX || uv.y > 1.0 - cropY) discard;
  fragColor = texture(mainTex, uv) * color * tint;
)");
}

std::string SoftMaskFragment() {
  return Fragment(
      R"(uniform sampler2D maskTex;
uniform vec4 maskTexScaleOffset;
uniform float maskThreshold;
uniform float invertMask;
uniform int maskFromRed;
uniform int hideOutside;
in vec2 canvasPosition;
)",
      std::string(kShaded) + R"(  vec2 maskUv = canvasPosition * maskTexScaleOffset.xy + maskTexScaleOffset.zw;
  vec4 m = texture(maskTex, clamp(maskUv, 0.0, 1.0));
  float amount = maskFromRed != 0 ? m.r : m.a;
  if (invertMask > 0.5) amount = 1.0 - amount;
  amount = clamp((amount - maskThreshold) / max(1.0 - maskThreshold, 0.0001), 0.0, 1.0);
  bool outside = any(lessThan(maskUv, vec2(0.0))) || any(greaterThan(maskUv, vec2(1.0)));
  if (hideOutside != 0 && outside) amount = 0.0;
  fragColor = vec4(c.rgb, c.a * amount);
)");
}

// Particles: a soft picture (white when there is none), brightened where it is dense so that overlaps glow.
std::string ParticlesFragment() {
  return Fragment("", std::string(kShaded) + "  fragColor = vec4(c.rgb * (1.0 + 0.5 * c.a), c.a);\n");
}

std::shared_ptr<engine::Shader> Make(std::string_view name, std::string fragment) {
  auto shader = std::make_shared<engine::Shader>(std::string(name), kVertex, std::move(fragment));
  shader->defaults.SetColor(engine::shader_names::kTint, engine::Color::white());
  // Without a texture of its own a material still has one: the white fallback.
  shader->defaults.SetTexture(engine::shader_names::kMainTex, nullptr);
  return shader;
}

}  // namespace

void RegisterAll() {
  static const bool registered = [] {
    engine::Shader::Register(Make(kGreyscale, GreyscaleFragment()));
    engine::Shader::Register(Make(kSepia, SepiaFragment()));
    engine::Shader::Register(Make(kInvert, InvertFragment()));
    auto pixelate = Make(kPixelate, PixelateFragment());
    pixelate->defaults.SetFloat(kBlockSize, 8);
    engine::Shader::Register(std::move(pixelate));
    engine::Shader::Register(Make(kScanlines, ScanlinesFragment()));
    engine::Shader::Register(Make(kCrop, CropFragment()));
    auto mask = Make(kSoftMask, SoftMaskFragment());
    mask->defaults.SetVector(std::string(kMaskTex) + "ScaleOffset", {1, 1, 0, 0});
    engine::Shader::Register(std::move(mask));
    engine::Shader::Register(Make(kParticles, ParticlesFragment()));
    return true;
  }();
  (void)registered;
}

std::shared_ptr<engine::Shader> Find(std::string_view name) {
  RegisterAll();
  return engine::Shader::Find(name);
}

}  // namespace ui_graphics::effect_shaders
