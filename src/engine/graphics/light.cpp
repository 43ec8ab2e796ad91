#include "engine/graphics/light.h"

#include "engine/graphics/shader.h"
#include "engine/graphics/sprite_batch.h"

namespace engine {

namespace {
constexpr std::string_view kGlowUniform = "glow";

// Texture coordinates run from -1 to 1 across the quad, so their length is the distance over the range.
constexpr const char* kGlowVertex = R"(
uniform mat4 viewProjection;
in vec3 inPosition;
in vec2 inUV;
out vec2 offset;
void main() {
  offset = inUV;
  gl_Position = viewProjection * vec4(inPosition, 1.0);
})";

constexpr const char* kGlowFragment = R"(
precision mediump float;
uniform vec4 glow;
in vec2 offset;
out vec4 fragColor;
void main() {
  float near = clamp(1.0 - dot(offset, offset), 0.0, 1.0);
  fragColor = vec4(glow.rgb * (near * near), 1.0);
})";

const std::shared_ptr<Shader>& GlowShader() {
  static const std::shared_ptr<Shader> shader = std::make_shared<Shader>("Light glow", kGlowVertex, kGlowFragment);
  return shader;
}
}  // namespace

void Light::Describe(TypeInfo<Light>& type) {
  type.Base<Renderer>()
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("type", &Light::type)
      .Field("shadows", &Light::shadows)
      .Field("shadowStrength", &Light::shadowStrength)
      .Field("shadowBias", &Light::shadowBias);
}

namespace {
std::vector<Light*>& Enabled() {
  static std::vector<Light*> lights;
  return lights;
}
}  // namespace

const std::vector<Light*>& Light::directionalLights() {
  // Kept for every type, since a light's type may change while it is enabled; only directional ones are given.
  static std::vector<Light*> directional;
  directional.clear();
  for (Light* light : Enabled())
    if (light->type == LightType::Directional) directional.push_back(light);
  return directional;
}

void Light::OnEnable() { Enabled().push_back(this); }

void Light::OnDisable() { std::erase(Enabled(), this); }

Light::~Light() { std::erase(Enabled(), this); }

Light::Light() = default;

float Light::Falloff(float distance, float range) {
  if (!(range > 0)) return 0;
  const float near = Mathf::Clamp01(1 - (distance / range) * (distance / range));
  return near * near;
}

std::optional<Bounds> Light::DrawBounds(const Matrix4x4& localToWorld) const {
  if (type != LightType::Point) return std::nullopt;
  if (!(range > 0) || !(intensity > 0) || !Mathf::IsFinite(range)) return std::nullopt;
  return TransformBounds(localToWorld, {-range, -range, 0}, {range, range, 0});
}

void Light::Draw(const RenderContext& context) {
  if (glow_ == nullptr) glow_ = std::make_unique<Material>(GlowShader());
  // The shader's output is clamped to 1 before it is added, so a bright light saturates a wider core.
  const float strength = intensity * color.a;
  glow_->SetColor(kGlowUniform, Color(color.r * strength, color.g * strength, color.b * strength, 1));
  DrawState state{.material = glow_.get(), .blend = BlendMode::Additive};
  const float r = range;
  context.AddQuad({Vector3(-r, -r, 0), Vector3(-r, r, 0), Vector3(r, r, 0), Vector3(r, -r, 0)},
                  {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}, Color32(255, 255, 255, 255), state);
}

}  // namespace engine
