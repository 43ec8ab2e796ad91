// The graphics device's side of textures, shaders and render textures: uploading, compiling and deleting.
#include <GLES3/gl3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/vector.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/platform/window.h"

namespace engine {

namespace {

GLint MinFilter(const TextureSettings& s) {
  if (s.mipmaps) return s.linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
  return s.linear ? GL_LINEAR : GL_NEAREST;
}

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
  if (program) {
    glGetProgramInfoLog(object, length, nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, log.data());
  }
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
  return log;
}

GLuint CompileStage(GLenum stage, const std::string& source, const std::string& name) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    Debug::LogError(fmt::format("Shader '{}': the {} stage does not compile:\n{}", name,
                                stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false)));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// How a texture's pixels are stored on the device and handed to it.
struct PixelFormat {
  GLint internal;
  GLenum format, type;
  size_t bytes;  ///< A pixel's, as handed over.
};

PixelFormat FormatOf(const TextureSettings& s) {
  if (s.alphaOnly) return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1};
  if (s.rgb565) return {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
  return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4};
}

// The alpha of `source` inside [x0, x1) x [y0, y1) of its own pixels, a byte a pixel.
std::vector<uint8_t> AlphaOf(const Image& source, int x0, int y0, int x1, int y1) {
  std::vector<uint8_t> alpha(static_cast<size_t>(x1 - x0) * static_cast<size_t>(y1 - y0));
  uint8_t* to = alpha.data();
  for (int y = y0; y < y1; ++y) {
    const uint8_t* from = source.data() + (static_cast<size_t>(y) * static_cast<size_t>(source.width()) + x0) * 4 + 3;
    for (int x = x0; x < x1; ++x, from += 4) *to++ = *from;
  }
  return alpha;
}

// The colour of `source` inside [x0, x1) x [y0, y1) of its own pixels in 5, 6 and 5 bits, ordered-dithered so that
// an area keeps its mean colour: each channel is rounded up where its remainder passes a 4x4 pattern's threshold.
// The pattern follows the pixel's place on the texture, `offset` further than in `source`, so that regions uploaded
// apart continue it.
std::vector<uint16_t> Rgb565Of(const Image& source, int x0, int y0, int x1, int y1, Vector2Int offset) {
  static constexpr int kPattern[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // floor(v * top / 255 + (2t + 1) / 32) with integers: the threshold sits mid-way in its sixteenth.
  const auto reduce = [](int v, int top, int t) { return (v * top * 32 + (2 * t + 1) * 255) / (255 * 32); };
  std::vector<uint16_t> colour(static_cast<size_t>(x1 - x0) * static_cast<size_t>(y1 - y0));
  uint16_t* to = colour.data();
  for (int y = y0; y < y1; ++y) {
    const uint8_t* from = source.data() + (static_cast<size_t>(y) * static_cast<size_t>(source.width()) + x0) * 4;
    const int* row = kPattern[(y + offset.y) & 3];
    for (int x = x0; x < x1; ++x, from += 4) {
      const int t = row[(x + offset.x) & 3];
      *to++ =
          static_cast<uint16_t>(reduce(from[0], 31, t) << 11 | reduce(from[1], 63, t) << 5 | reduce(from[2], 31, t));
    }
  }
  return colour;
}

// Writes transparent (or black) pixels over the whole of the bound texture, a band of rows at a time, so that no
// copy of its size is made in memory.
void ClearTexture(int width, int height, const PixelFormat& pixel) {
  constexpr size_t kBandBytes = 64 * 1024;
  const size_t rowBytes = static_cast<size_t>(width) * pixel.bytes;
  const int rows = static_cast<int>(std::clamp<size_t>(kBandBytes / rowBytes, 1, static_cast<size_t>(height)));
  const std::vector<uint8_t> zeros(rowBytes * static_cast<size_t>(rows), 0);
  for (int y = 0; y < height; y += rows)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, std::min(rows, height - y), pixel.format, pixel.type, zeros.data());
}

// Uploads the part [x0, x1) x [y0, y1) of the texture from `data`, rows of `rowLength` pixels whose first pixel is
// the texture's pixel (dataX, dataY).
void UploadRows(const void* data, const PixelFormat& pixel, int rowLength, int dataX, int dataY, int x0, int y0, int x1,
                int y1) {
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, x0 - dataX);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, y0 - dataY);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x0, y0, x1 - x0, y1 - y0, pixel.format, pixel.type, data);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
}

}  // namespace

unsigned GraphicsDevice::PrepareTexture(const Texture2D& t) {
  const bool neverUploaded = t.generation_ == 0;
  if (t.glName_ != 0 && t.generation_ != Generation()) {
    // Made on an earlier context, which took the texture with it.
    t.glName_ = 0;
    t.reallocate_ = true;
  }
  if (t.glName_ != 0 && !t.reallocate_ && t.pending_.empty()) return t.glName_;
  if (t.glName_ == 0) {
    glGenTextures(1, &t.glName_);
    t.generation_ = Generation();
    t.reallocate_ = true;
  }
  BindTexture(0, t.glName_);
  const PixelFormat pixel = FormatOf(t.settings_);
  if (t.reallocate_) {
    const void* data = nullptr;
    std::vector<uint16_t> colour;
    bool clear = false;
    if (t.HasMemoryCopy()) {
      if (t.settings_.alphaOnly) {
        data = t.alpha_.data();
      } else if (t.settings_.rgb565) {
        colour = Rgb565Of(t.pixels_, 0, 0, t.width_, t.height_, {0, 0});
        data = colour.data();
      } else {
        data = t.pixels_.data();
      }
    } else if (!t.renderTarget_ && neverUploaded) {
      clear = true;  // made transparent without a memory copy; what was written on it waits in `pending_`
    } else if (!t.renderTarget_) {
      Debug::LogError(fmt::format("Texture '{}' lost its pixels with an earlier graphics device", t.name()));
    }
    glTexImage2D(GL_TEXTURE_2D, 0, pixel.internal, t.width_, t.height_, 0, pixel.format, pixel.type, data);
    if (t.settings_.alphaOnly) {
      // Sampled as white with the stored byte as its alpha.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    if (clear) ClearTexture(t.width_, t.height_, pixel);
    GLint wrap = t.settings_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(t.settings_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t.settings_.linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    t.reallocate_ = false;
  }
  // Regions written since the last upload; after a reallocation from the memory copy there are none.
  for (const auto& region : t.pending_) {
    // Clipped to the texture.
    const int x0 = std::max(region.x, 0), y0 = std::max(region.y, 0);
    const int x1 = std::min(region.x + region.width, t.width_), y1 = std::min(region.y + region.height, t.height_);
    if (x0 >= x1 || y0 >= y1) continue;
    const bool fromCopy = region.pixels.empty();
    if (fromCopy && t.settings_.alphaOnly) {
      UploadRows(t.alpha_.data(), pixel, t.width_, 0, 0, x0, y0, x1, y1);
    } else if (fromCopy && !t.settings_.rgb565) {
      UploadRows(t.pixels_.data(), pixel, t.width_, 0, 0, x0, y0, x1, y1);
    } else {
      // Converted from the region's own pixels, or from the memory copy's, into a buffer of just the part.
      const Image& source = fromCopy ? t.pixels_ : region.pixels;
      const Vector2Int origin = fromCopy ? Vector2Int{0, 0} : Vector2Int{region.x, region.y};
      const int sx0 = x0 - origin.x, sy0 = y0 - origin.y, sx1 = x1 - origin.x, sy1 = y1 - origin.y;
      if (t.settings_.alphaOnly) {
        const std::vector<uint8_t> alpha = AlphaOf(source, sx0, sy0, sx1, sy1);
        UploadRows(alpha.data(), pixel, x1 - x0, x0, y0, x0, y0, x1, y1);
      } else if (t.settings_.rgb565) {
        const std::vector<uint16_t> colour = Rgb565Of(source, sx0, sy0, sx1, sy1, origin);
        UploadRows(colour.data(), pixel, x1 - x0, x0, y0, x0, y0, x1, y1);
      } else {
        UploadRows(source.data(), pixel, source.width(), origin.x, origin.y, x0, y0, x1, y1);
      }
    }
  }
  t.pending_.clear();
  if (t.settings_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  if (!t.settings_.keepPixels) t.LetGoOfPixels();
  return t.glName_;
}

bool GraphicsDevice::PrepareShader(const Shader& s) {
  if (s.generation_ == Generation()) return !s.failed_ && s.program_ != 0;
  s.generation_ = Generation();
  s.program_ = 0;
  s.failed_ = true;
  s.viewProjectionLocation_ = -1;
  s.uniforms_.clear();

  GLuint vertex = CompileStage(GL_VERTEX_SHADER, s.vertexSource_, s.name());
  GLuint fragment = vertex != 0 ? CompileStage(GL_FRAGMENT_SHADER, s.fragmentSource_, s.name()) : 0;
  if (fragment == 0) {
    if (vertex != 0) glDeleteShader(vertex);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glBindAttribLocation(program, 0, "inPosition");
  glBindAttribLocation(program, 1, "inUV");
  glBindAttribLocation(program, 2, "inColor");
  glLinkProgram(program);
  glDetachShader(program, vertex);
  glDetachShader(program, fragment);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    Debug::LogError(fmt::format("Shader '{}' does not link:\n{}", s.name(), InfoLog(program, true)));
    glDeleteProgram(program);
    return false;
  }

  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  glUseProgram(program);
  int nextUnit = 0;
  for (GLint i = 0; i < count; ++i) {
    char buffer[256];
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, static_cast<GLuint>(i), sizeof(buffer), &length, &size, &type, buffer);
    std::string name(buffer, static_cast<size_t>(length));
    if (name.size() > 3 && name.ends_with("[0]")) name.resize(name.size() - 3);
    GLint location = glGetUniformLocation(program, name.c_str());
    if (location < 0) continue;
    if (name == shader_names::kViewProjection) {
      s.viewProjectionLocation_ = location;
      continue;
    }
    Shader::Uniform uniform{name, type, location, -1};
    if (type == GL_SAMPLER_2D) {
      if (nextUnit >= kTextureUnits) {
        Debug::LogError(fmt::format("Shader '{}' has more than {} textures", s.name(), kTextureUnits));
        continue;
      }
      uniform.textureUnit = nextUnit++;
      glUniform1i(location, uniform.textureUnit);
    }
    s.uniforms_.push_back(std::move(uniform));
  }
  glUseProgram(program_);
  s.program_ = program;
  s.failed_ = false;
  return true;
}

unsigned GraphicsDevice::PrepareTarget(RenderTexture& target) {
  if (target.framebuffer_ != 0 && target.generation_ == Generation()) return target.framebuffer_;
  unsigned color = PrepareTexture(*target.color_);
  GLuint framebuffer = 0, depthStencil = 0;
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &depthStencil);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width(), target.height());
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Debug::LogError(fmt::format("Cannot draw into a {}x{} render texture: its framebuffer is incomplete",
                                target.width(), target.height()));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthStencil);
    return 0;
  }
  framebuffer_ = framebuffer;
  target.framebuffer_ = framebuffer;
  target.depthStencil_ = depthStencil;
  target.generation_ = Generation();
  return framebuffer;
}

void GraphicsDevice::DeleteTexture(unsigned name) {
  for (unsigned& bound : boundTextures_) {
    if (bound == name) bound = 0;
  }
  glDeleteTextures(1, &name);
}

void GraphicsDevice::DeleteProgram(unsigned program) {
  if (program_ == program) {
    glUseProgram(0);
    program_ = 0;
  }
  if (uniformsProgram_ == program) uniformsProgram_ = 0;
  glDeleteProgram(program);
}

void GraphicsDevice::DeleteTarget(RenderTexture& target) {
  if (target_ == &target) SetRenderTarget(nullptr);
  if (framebuffer_ == target.framebuffer_) BindFramebuffer(window_.framebufferName());
  glDeleteFramebuffers(1, &target.framebuffer_);
  glDeleteRenderbuffers(1, &target.depthStencil_);
  target.framebuffer_ = target.depthStencil_ = 0;
}

}  // namespace engine
