#pragma once
// The program's one window and its OpenGL ES 3.0 context, or the same context drawing into an offscreen surface
// when headless. The game draws a fixed design screen that the window letterboxes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"
#include "engine/platform/platform_event.h"
#include "engine/platform/screen_mapping.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
  std::string title = "Fallwise";
  Vector2Int designSize{1080, 1920};
  /// Window size in points. Zero fits the display: `displayFraction` of its usable height at the design aspect;
  /// headless, zero means the design size.
  Vector2Int size;
  float displayFraction = 0.85f;
  /// Draws into an offscreen surface and needs no display. Run with SDL_VIDEODRIVER=offscreen for no X server.
  bool headless = false;
  bool vsync = true;
  bool resizable = true;
};

class Window {
 public:
  /// Opens the window and makes its GL context current. On failure returns null with an error that names the
  /// cause and the remedy: in `error` when given, otherwise in the log.
  static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string* error = nullptr);
  /// Tells the player why the program cannot start, in a system dialog that waits for them, when there is a
  /// display to show it on; false when there is none. For a program started from a desktop entry, whose
  /// terminal output nobody sees.
  static bool ShowStartFailure(std::string_view title, std::string_view message);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Pumps the window system and appends what happened since the last call.
  void PollEvents(std::vector<PlatformEvent>& out);
  /// Waits up to `seconds` until the window system has pointer, touch or key input queued for the next
  /// PollEvents, taking none of it; true once some is there. Lets a driver of the real window (a test that
  /// moves the system's pointer) know that what it sent has arrived.
  bool WaitForInput(double seconds);
  /// Queues what the window system sends when the player closes the window: the window's close and the
  /// quit that follows it. The next PollEvents reports them.
  void PostClose();
  /// Shows the frame drawn since the last call.
  void Present();

  bool headless() const { return headless_; }
  /// True when presenting waits for the display; otherwise the frame loop must sleep between frames itself.
  bool vsync() const { return vsync_; }
  bool minimized() const { return minimized_; }
  bool hidden() const { return hidden_; }
  /// False while minimised or hidden: the loop then draws nothing.
  bool CanDraw() const;
  bool quitRequested() const { return quitRequested_; }
  std::string_view videoDriver() const { return videoDriver_; }

  /// In points.
  Vector2Int size() const { return mapping_.windowSize; }
  /// Asks for a new size in points. Headless, the change is immediate; a real window reports it as Resized.
  void SetSize(Vector2Int points);
  /// In real pixels.
  Vector2Int drawableSize() const { return mapping_.drawableSize; }
  Vector2Int designSize() const { return mapping_.designSize; }
  void SetDesignSize(Vector2Int size);
  const ScreenMapping& mapping() const { return mapping_; }
  /// The design screen's place in the drawable, in pixels with the origin at the lower left.
  PixelRect viewport() const { return mapping_.viewport; }
  /// Turns the system's text input (and on-screen keyboard) on or off.
  void SetTextInput(bool on);

  /// The GL framebuffer that stands for the screen: 0 for a real window, the offscreen surface's when headless.
  unsigned framebufferName() const { return framebuffer_; }

 private:
  Window() = default;
  void UpdateMapping();
  void ResizeOffscreenSurface();
  void Translate(const void* sdlEvent, std::vector<PlatformEvent>& out);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  uint32_t windowId_ = 0;
  std::string videoDriver_;
  bool headless_ = false;
  bool vsync_ = false;
  bool minimized_ = false;
  bool hidden_ = false;
  bool quitRequested_ = false;
  ScreenMapping mapping_;
  // Headless only: the framebuffer and its colour and depth-stencil storage.
  unsigned framebuffer_ = 0;
  unsigned colorBuffer_ = 0;
  unsigned depthStencilBuffer_ = 0;
  Vector2Int surfaceSize_;
};

}  // namespace engine
