/*
 * Holds the GLSL text of the built-in shaders and takes a shader from source to program. A shader
 * starts as two source strings; Compile hands it to the current graphics device, which keeps the
 * program in the shader's mutable cache, and the destructor has it deleted. The built-ins are made
 * on first use and shared, and a registry maps names to shaders for Find. Making a shader needs no
 * device, but compiling does.
 */
#include "engine/graphics/shader.h"

#include <map>

#include "engine/core/log.h"
#include "engine/graphics/graphics_device.h"

namespace engine {

namespace {
std::string WithVersion(std::string source) {
  // Searching backwards from position 0 tests only the start of the text. GLSL wants the directive
  // ahead of any code, so it is prepended; the built-in sources begin with a newline and get it
  // here.
  if (source.rfind("#version", 0) == 0) return source;
  return "#version 300 es\n" + source;
}

constexpr const char* kSpriteVertex = R"(
uniform mat4 viewProjection;
in vec3 inPosition;
in vec2 inUV;
in vec4 inColor;
out vec2 uv;
out vec4 color;
void main() {
  uv = inUV;
  color = inColor;
  gl_Position = viewProjection * vec4(inPosition, 1.0);
})";

// Stops short of main() so that a body can be appended. The precision line is needed because GLSL
// ES gives fragment shaders no default precision for float.
constexpr std::string_view kSpriteFragmentHead = R"(
precision mediump float;
uniform sampler2D mainTex;
uniform vec4 tint;
in vec2 uv;
in vec4 color;
out vec4 fragColor;
)";

// With alphaClip 0 a fragment of alpha 0 is discarded; with -1 the test 0 <= -1 fails and it is
// drawn.
constexpr std::string_view kSpriteFragmentBody = R"(uniform float alphaClip;
void main() {
  vec4 c = texture(mainTex, uv) * color * tint;
  if (c.a <= alphaClip) discard;
  fragColor = c;
})";

/// Follows the sprite head: the colour from the main texture, the alpha from a texture of its own.
constexpr std::string_view kSplitAlphaFragmentBody = R"(uniform sampler2D alphaTex;
uniform float alphaClip;
void main() {
  vec4 c = vec4(texture(mainTex, uv).rgb, texture(alphaTex, uv).r) * color * tint;
  if (c.a <= alphaClip) discard;
  fragColor = c;
})";

constexpr const char* kSolidVertex = R"(
uniform mat4 viewProjection;
in vec3 inPosition;
in vec4 inColor;
out vec4 color;
void main() {
  color = inColor;
  gl_Position = viewProjection * vec4(inPosition, 1.0);
})";

constexpr const char* kSolidFragment = R"(
precision mediump float;
uniform vec4 tint;
in vec4 color;
out vec4 fragColor;
void main() { fragColor = color * tint; })";

std::shared_ptr<Shader> MakeBuiltIn(const char* name, std::string vertex, std::string fragment, bool clip) {
  auto shader = std::make_shared<Shader>(name, std::move(vertex), std::move(fragment));
  shader->defaults.SetColor(shader_names::kTint, Color::white());
  // Below zero nothing is clipped, so fully transparent pixels still draw (and write the stencil) by default.
  if (clip) shader->defaults.SetFloat(shader_names::kAlphaClip, -1);
  return shader;
}
}  // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : Asset(std::move(name)),
      vertexSource_(WithVersion(std::move(vertexSource))),
      fragmentSource_(WithVersion(std::move(fragmentSource))) {}

Shader::~Shader() {
  GraphicsDevice* device = GraphicsDevice::Current();
  // A program is deleted only under the device generation it was compiled in. The built-ins live
  // in statics that can outlast the device, so the device is checked for null too.
  if (program_ != 0 && device != nullptr && generation_ == GraphicsDevice::Generation())
    device->DeleteProgram(program_);
}

std::shared_ptr<Shader> Shader::Create(std::string name, std::string vertexSource, std::string fragmentSource) {
  auto shader = std::make_shared<Shader>(std::move(name), std::move(vertexSource), std::move(fragmentSource));
  if (GraphicsDevice::Current() != nullptr) shader->Compile();
  return shader;
}

const std::shared_ptr<Shader>& Shader::Sprite() {
  static const std::shared_ptr<Shader> shader =
      MakeBuiltIn("Sprite", kSpriteVertex, std::string(kSpriteFragmentHead).append(kSpriteFragmentBody), true);
  return shader;
}

std::string_view Shader::SpriteVertexSource() { return kSpriteVertex; }

std::string_view Shader::SpriteFragmentHead() { return kSpriteFragmentHead; }

const std::shared_ptr<Shader>& Shader::SplitAlphaSprite() {
  static const std::shared_ptr<Shader> shader = MakeBuiltIn(
      "Sprite with split alpha", kSpriteVertex, std::string(kSpriteFragmentHead).append(kSplitAlphaFragmentBody), true);
  return shader;
}

const std::shared_ptr<Shader>& Shader::SolidColor() {
  static const std::shared_ptr<Shader> shader = MakeBuiltIn("Solid colour", kSolidVertex, kSolidFragment, false);
  return shader;
}

namespace {
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Registry() {
  // Registering another shader as "Sprite" changes what Find returns, while Shader::Sprite() keeps
  // returning the built-in one.
  static std::map<std::string, std::shared_ptr<Shader>, std::less<>> registry{
      {Shader::Sprite()->name(), Shader::Sprite()}, {Shader::SolidColor()->name(), Shader::SolidColor()}};
  return registry;
}
}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  auto& registry = Registry();
  auto it = registry.find(name);
  return it != registry.end() ? it->second : nullptr;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
  if (shader == nullptr) return;
  const std::string name = shader->name();
  // Assigning through operator[] replaces an entry of the same name, where insert would keep the
  // old one.
  Registry()[name] = std::move(shader);
}

bool Shader::Compile() const {
  GraphicsDevice* device = GraphicsDevice::Current();
  if (device == nullptr) {
    Debug::LogError(fmt::format("Cannot compile the shader '{}': there is no graphics device", name()));
    return false;
  }
  return device->PrepareShader(*this);
}

}  // namespace engine
