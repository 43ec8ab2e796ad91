#include "samples/utilities/example_shaders.h"

#include <memory>
#include <string>

#include "engine/graphics/shader.h"

namespace samples {

namespace {

// The picture, lightened towards white in a soft band across its upper part.
constexpr const char* kGlossyFragment = R"(void main() {
  vec4 c = texture(mainTex, uv) * color;
  float sheen = smoothstep(0.55, 0.7, uv.y) * (1.0 - smoothstep(0.8, 0.95, uv.y));
  fragColor = vec4(mix(c.rgb, vec3(1.0), 0.55 * sheen), c.a);
})";

// Only the picture's shape, filled with the tint.
constexpr const char* kFlatFragment = R"(void main() {
  float a = texture(mainTex, uv).a * color.a;
  if (a <= 0.0) discard;
  fragColor = vec4(tint.rgb, tint.a * a);
})";

void Add(std::string_view name, const char* fragment) {
  auto shader = std::make_shared<engine::Shader>(std::string(name), std::string(engine::Shader::SpriteVertexSource()),
                                                 std::string(engine::Shader::SpriteFragmentHead()) + fragment);
  shader->defaults.SetColor(engine::shader_names::kTint, engine::Color::white());
  engine::Shader::Register(std::move(shader));
}

}  // namespace

void RegisterExampleShaders() {
  Add(kGlossySpriteShader, kGlossyFragment);
  Add(kFlatSpriteShader, kFlatFragment);
}

}  // namespace samples
