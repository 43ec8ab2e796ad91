// The baseline of the game's start and memory: a bare window of the same size with an OpenGL ES 3 context that draws
// one textured quad a frame and nothing else. It prints "drawn" once its first frame is presented, and quits after
// --seconds.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Corners run from -1 to 1, so uv runs from 0 to 1. The 0.8 scale leaves a border of the clear
// colour around the quad.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
  uv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner * 0.8, 0.0, 1.0);
})";

// No code sets the sampler, so it keeps its initial value 0, the texture unit that main binds the
// picture to.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
out vec4 colour;
void main() { colour = texture(picture, uv); })";

GLuint Stage(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 540, height = 960;
  double seconds = 2;
  // Options are read in pairs, so a last argument without a value is ignored and the defaults
  // stand.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--window") {
      if (std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) return 2;
    } else if (option == "--seconds") {
      seconds = std::atof(argv[i + 1]);
    } else {
      std::fprintf(stderr, "bare_window [--window WxH] [--seconds S]\n");
      return 2;
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  // A failed window skips the context, so one check below reports either failure.
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetSwapInterval(1);

  GLuint program = glCreateProgram();
  glAttachShader(program, Stage(GL_VERTEX_SHADER, kVertex));
  glAttachShader(program, Stage(GL_FRAGMENT_SHADER, kFragment));
  glLinkProgram(program);
  std::vector<uint8_t> pixels(256 * 256 * 4);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      uint8_t* p = &pixels[(static_cast<size_t>(y) * 256 + static_cast<size_t>(x)) * 4];
      // Squares of 32 texels: x = 40, y = 0 gives 1 + 0, odd, so red is 40; x = 40, y = 40 gives
      // 2, so 240.
      const bool light = ((x / 32) + (y / 32)) % 2 == 0;
      p[0] = light ? 240 : 40;
      p[1] = static_cast<uint8_t>(x);
      p[2] = static_cast<uint8_t>(y);
      p[3] = 255;
    }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Only level 0 is uploaded. The default minifying filter needs mipmaps, and without them the
  // texture would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  GLuint buffer = 0, array = 0;
  glGenVertexArrays(1, &array);
  // The array must be bound before the attribute is set up, since it records that state. It stays
  // bound for each draw.
  glBindVertexArray(array);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

  // The clock starts after the set-up, so loading does not shorten the run: 2 seconds gives 2000
  // ms of frames.
  const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
  bool first = true, quit = false;
  while (!quit && SDL_GetTicks64() < end) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) quit = true;
    int w = 0, h = 0;
    // On a high-DPI display the drawable can have more pixels than the window's size, and the
    // viewport counts pixels.
    SDL_GL_GetDrawableSize(window, &w, &h);
    glViewport(0, 0, w, h);
    glClearColor(0.1f, 0.1f, 0.1f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(window);
    if (first) {
      std::printf("drawn\n");
      // A piped stdout is normally buffered in full; without the flush a waiting reader could see
      // the line only at exit.
      std::fflush(stdout);
      first = false;
    }
    SDL_Delay(16);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
