/*
 * Opens the SDL window with its OpenGL ES context, keeps the screen mapping in step with it and
 * turns SDL events into engine events. Open builds everything in a fixed order, and the destructor
 * takes down whatever part was built. Resizes, whether reported by an event or requested on a
 * headless window, go through UpdateMapping, and positions in later events are converted with the
 * mapping it leaves behind. A headless window is a hidden one that draws into its own framebuffer,
 * whose storage follows the drawable size. PollEvents drains SDL's queue through Translate, which
 * also updates the minimised, hidden and quit flags that the accessors report.
 */
#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/sdl_keys.h"

namespace engine {

namespace {

// SDL drivers that run without showing anything on a screen; Open accepts them only for headless
// windows.
bool IsDisplaylessDriver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

std::string NoDisplayMessage(std::string_view driver) {
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  // An empty variable counts as unset, here and in Open, so the message blames the setting only
  // when it has a value.
  if (requested != nullptr && *requested != '\0') {
    return fmt::format(
        "Cannot open a window: SDL_VIDEODRIVER={} gives no display. Open the window in headless mode, or unset "
        "SDL_VIDEODRIVER to use the desktop.",
        requested);
  }
  return fmt::format(
      "Cannot open a window: there is no display (DISPLAY and WAYLAND_DISPLAY are unset, so the video driver fell "
      "back to '{}'). Start the program on a desktop, or open the window in headless mode, which draws "
      "offscreen.",
      driver);
}

// The window size in points that fits the usable display at the design aspect.
Vector2Int FitToDisplay(Vector2Int design, float fraction) {
  // Prefilled with the design size so that there is a usable rectangle even if both display
  // queries fail.
  SDL_Rect usable{0, 0, design.x, design.y};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  fraction = std::clamp(fraction, 0.1f, 1.0f);
  // Height leads and width follows from the design aspect: a usable area of 1920x1040 with a
  // 1080x1920 design and fraction 0.85 gives 884 high and 497.25 wide, rounded to 497x884.
  double height = usable.h * static_cast<double>(fraction);
  double width = height * design.x / design.y;
  double maxWidth = usable.w * static_cast<double>(fraction);
  // When the display is too narrow for that width, width leads instead and height is recomputed,
  // so the aspect is kept.
  if (width > maxWidth) {
    width = maxWidth;
    height = width * design.y / design.x;
  }
  return {std::max(1, static_cast<int>(std::lround(width))), std::max(1, static_cast<int>(std::lround(height)))};
}

// The engine's order is left, right, middle, while SDL numbers middle before right, so the value
// cannot simply be shifted. Translate drops a button that yields -1.
int MouseButtonIndex(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    case SDL_BUTTON_X1:
      return 3;
    case SDL_BUTTON_X2:
      return 4;
    default:
      return -1;
  }
}

}  // namespace

bool Window::ShowStartFailure(std::string_view title, std::string_view message) {
  // The system dialog does not wrap: break the text between words into lines of a readable width.
  constexpr size_t kLineWidth = 72;
  std::string text;
  size_t lineStart = 0;
  for (size_t begin = 0; begin < message.size();) {
    size_t end = message.find(' ', begin);
    if (end == std::string_view::npos) end = message.size();
    // Counts the line so far, one space and the next word: 66 characters plus a word of 5 make 72
    // and fit, a word of 6 makes 73 and breaks. The first test keeps a word longer than the limit
    // from leaving an empty line before it; such a word stays whole.
    if (text.size() > lineStart && text.size() - lineStart + 1 + (end - begin) > kLineWidth) {
      text += '\n';
      lineStart = text.size();
    } else if (text.size() > lineStart) {
      text += ' ';
    }
    text.append(message.substr(begin, end - begin));
    begin = end + 1;
  }
  // SDL needs a terminated string, which a string_view does not promise.
  const std::string t(title);
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, t.c_str(), text.c_str(), nullptr) == 0;
}

// Each step depends on the one before: video system, window, context, swap interval, mapping, then
// the offscreen surface. Any failure that is detected ends in `fail`, after the partly built
// window has been destroyed.
std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string* error) {
  auto fail = [error](const std::string& message) -> std::unique_ptr<Window> {
    // The caller that asks for the text reports it itself.
    if (error != nullptr)
      *error = message;
    else
      Debug::LogError(message);
    return nullptr;
  };

  const char* requested = std::getenv("SDL_VIDEODRIVER");
  // A driver chosen through the environment wins over the headless default.
  bool forceOffscreen = settings.headless && (requested == nullptr || *requested == '\0');
  if (forceOffscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  int initResult = SDL_InitSubSystem(SDL_INIT_VIDEO);
  // Reset straight after the start, whether it worked or not, so the forced driver does not linger
  // as a hint for a later start.
  if (forceOffscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (initResult != 0) {
    return fail(
        fmt::format("Cannot start the video system: {}. Without a display, open the window in headless mode or set "
                    "SDL_VIDEODRIVER=offscreen.",
                    SDL_GetError()));
  }

  // Created only once the video system runs, because the destructor calls SDL_QuitSubSystem and
  // must balance a successful start. From here on, resetting the pointer cleans up whatever exists
  // so far.
  std::unique_ptr<Window> window(new Window());
  window->headless_ = settings.headless;
  const char* driver = SDL_GetCurrentVideoDriver();
  window->videoDriver_ = driver != nullptr ? driver : "";
  if (!settings.headless && IsDisplaylessDriver(window->videoDriver_)) {
    // The message is built before the reset because it reads the driver name stored in the window.
    std::string message = NoDisplayMessage(window->videoDriver_);
    window.reset();
    return fail(message);
  }

  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  Vector2Int design{std::max(settings.designSize.x, 1), std::max(settings.designSize.y, 1)};
  Vector2Int size = settings.size;
  // One side of zero or less discards the other as well: a size of 800x0 is treated as no size at
  // all.
  if (size.x <= 0 || size.y <= 0) size = settings.headless ? design : FitToDisplay(design, settings.displayFraction);
  uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.headless) flags |= SDL_WINDOW_HIDDEN;
  window->window_ =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (window->window_ == nullptr) {
    // SDL_GetError is read before the reset, since the teardown makes further SDL calls that could
    // replace the error text.
    std::string message = fmt::format("Cannot open a {}x{} window with OpenGL ES through the '{}' video driver: {}",
                                      size.x, size.y, window->videoDriver_, SDL_GetError());
    window.reset();
    return fail(message);
  }
  window->windowId_ = SDL_GetWindowID(window->window_);
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (window->context_ == nullptr) {
    std::string message = fmt::format(
        "Cannot create an OpenGL ES 3.0 context through the '{}' video driver: {}. The system needs an OpenGL ES 3 "
        "driver (Mesa provides one that draws in software).",
        window->videoDriver_, SDL_GetError());
    window.reset();
    return fail(message);
  }
  SDL_GL_MakeCurrent(window->window_, window->context_);

  // Offscreen surfaces present at once, so only a real window can wait for the display.
  bool wantVsync = settings.vsync && !settings.headless && !IsDisplaylessDriver(window->videoDriver_);
  // The interval is read back as well as set, so vsync_ is true only if SDL reports it in effect;
  // a frame loop that trusts a wrong true would run without any pause. Both calls need the context
  // to be current.
  window->vsync_ = wantVsync && SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() != 0;
  if (!window->vsync_) SDL_GL_SetSwapInterval(0);

  // UpdateMapping takes the design size from the mapping itself, so it has to be stored first.
  window->mapping_.designSize = design;
  window->UpdateMapping();
  if (window->headless_) {
    window->ResizeOffscreenSurface();
    // ResizeOffscreenSurface has no return value; a framebuffer name of 0 afterwards is its sign
    // of failure.
    if (window->framebuffer_ == 0) {
      window.reset();
      return fail("Cannot create the offscreen surface for headless drawing: the framebuffer is incomplete.");
    }
  }
  // Later events report only changes, so the starting state is read from the window's flags. A
  // headless window carries the hidden flag too, but hidden_ stays false for it.
  uint32_t state = SDL_GetWindowFlags(window->window_);
  window->minimized_ = (state & SDL_WINDOW_MINIMIZED) != 0;
  window->hidden_ = !window->headless_ && (state & SDL_WINDOW_HIDDEN) != 0;
  return window;
}

// Releases in reverse order of creation: the GL objects need their context, and the context goes
// before its window. The null and zero checks let Open destroy a window at any stage of
// construction.
Window::~Window() {
  if (context_ != nullptr) {
    if (framebuffer_ != 0) {
      glDeleteFramebuffers(1, &framebuffer_);
      glDeleteRenderbuffers(1, &colorBuffer_);
      glDeleteRenderbuffers(1, &depthStencilBuffer_);
    }
    SDL_GL_DeleteContext(context_);
  }
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::CanDraw() const {
  // A headless window is hidden from the start, yet draws.
  return !minimized_ && (headless_ || !hidden_) && mapping_.drawableSize.x > 0 && mapping_.drawableSize.y > 0;
}

void Window::Present() {
  if (headless_) {
    // There is no swap to hand over the offscreen frame, so the queued GL commands are submitted
    // with a flush, which does not wait for them to finish.
    glFlush();
  } else {
    SDL_GL_SwapWindow(window_);
  }
}

void Window::SetSize(Vector2Int points) {
  SDL_SetWindowSize(window_, std::max(points.x, 1), std::max(points.y, 1));
  // A real window gets its new mapping when SDL_WINDOWEVENT_SIZE_CHANGED reaches Translate; until
  // then size() still gives the old value.
  if (headless_) {
    UpdateMapping();
    ResizeOffscreenSurface();
  }
}

// Moves the viewport at once but queues no event, and the drawable and the offscreen surface keep
// their size.
void Window::SetDesignSize(Vector2Int size) {
  mapping_.designSize = {std::max(size.x, 1), std::max(size.y, 1)};
  UpdateMapping();
}

void Window::SetTextInput(bool on) {
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

// Rebuilds the whole mapping from SDL's current sizes and carries over only the design size.
void Window::UpdateMapping() {
  Vector2Int points, pixels;
  SDL_GetWindowSize(window_, &points.x, &points.y);
  SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
  mapping_ = ScreenMapping::Compute(mapping_.designSize, points, pixels);
}

void Window::ResizeOffscreenSurface() {
  Vector2Int size = mapping_.drawableSize;
  // Storage is reallocated only when the size differs. The names are generated once and keep their
  // value across resizes, so a framebufferName() read earlier stays valid.
  if (framebuffer_ != 0 && size == surfaceSize_) return;
  if (framebuffer_ == 0) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
    glGenRenderbuffers(1, &depthStencilBuffer_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencilBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  // The framebuffer is left bound on success, ready to be drawn into.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer_);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  surfaceSize_ = size;
  if (!complete) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colorBuffer_);
    glDeleteRenderbuffers(1, &depthStencilBuffer_);
    // Zeroed names make the next call start afresh, even at the same size, and keep the destructor
    // from deleting them again.
    framebuffer_ = colorBuffer_ = depthStencilBuffer_ = 0;
  }
}

// Appends without clearing `out`. Each SDL event adds at most one engine event, and some only
// change state or are ignored.
void Window::PollEvents(std::vector<PlatformEvent>& out) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Translate(&event, out);
}

bool Window::WaitForInput(double seconds) {
  // Negative waits count as zero, and the queue is still checked once before the deadline is
  // tested.
  const Uint32 deadline = SDL_GetTicks() + static_cast<Uint32>(std::max(0.0, seconds) * 1000.0);
  for (;;) {
    SDL_PumpEvents();
    // With no buffer and SDL_PEEKEVENT the call only counts matching events and leaves them
    // queued. The range follows SDL's numbering from keyboard through mouse to touch and gesture
    // events.
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_MULTIGESTURE) > 0) return true;
    // The macro compares by difference, so the wait still ends properly when the 32-bit tick
    // counter wraps.
    if (SDL_TICKS_PASSED(SDL_GetTicks(), deadline)) return false;
    SDL_Delay(1);
  }
}

void Window::PostClose() {
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  // Without the matching id Translate would take the event for another window's and ignore it.
  close.window.windowID = windowId_;
  SDL_PushEvent(&close);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Both events translate to Quit, so one call normally produces two of them and the reader must
  // accept the repeat.
  SDL_PushEvent(&quit);
}

void Window::Translate(const void* sdlEvent, std::vector<PlatformEvent>& out) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
  PlatformEvent ev;
  ev.timestampMs = e.common.timestamp;
  // Pushes `ev` as it stands, so each case must fill in its fields before it calls this.
  auto emit = [&](PlatformEventType type) {
    ev.type = type;
    out.push_back(ev);
  };
  switch (e.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      emit(PlatformEventType::Quit);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.windowID != windowId_) break;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // Refreshed before the event goes out, so that pointer events later in the same batch
          // are converted with the new size.
          UpdateMapping();
          if (headless_) ResizeOffscreenSurface();
          ev.size = mapping_.drawableSize;
          emit(PlatformEventType::Resized);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimized_ = true;
          emit(PlatformEventType::Minimized);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          // Maximising also ends a minimised state. When the window was not minimised, as when it
          // returns from maximised to normal, nothing is reported.
          if (!minimized_) break;
          minimized_ = false;
          emit(PlatformEventType::Restored);
          break;
        case SDL_WINDOWEVENT_HIDDEN:
          // The hidden state of a headless window is deliberate, so hidden_ is left alone and no
          // event is sent.
          if (headless_) break;
          hidden_ = true;
          emit(PlatformEventType::Hidden);
          break;
        case SDL_WINDOWEVENT_SHOWN:
          if (headless_) break;
          hidden_ = false;
          emit(PlatformEventType::Shown);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          emit(PlatformEventType::FocusGained);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          emit(PlatformEventType::FocusLost);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          quitRequested_ = true;
          emit(PlatformEventType::Quit);
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL can mimic a mouse from touches. The finger events below already report those, so
      // passing both on would count one touch twice.
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      ev.button = MouseButtonIndex(e.button.button);
      if (ev.button < 0) break;
      ev.clicks = e.button.clicks;
      // Points over the letterbox bars are not clamped and come out beyond the design screen, for
      // example with a negative x.
      ev.position = mapping_.WindowToDesign({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      emit(e.type == SDL_MOUSEBUTTONDOWN ? PlatformEventType::MouseDown : PlatformEventType::MouseUp);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      ev.position = mapping_.WindowToDesign({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      // With 2 pixels per point and a design scale of 1, a motion of (10, 5) becomes (20, -10):
      // doubled, with y turned to point up.
      ev.delta = mapping_.WindowDeltaToDesign({static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)});
      emit(PlatformEventType::MouseMove);
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // SDL negates the amounts when the system scrolls in the flipped direction; multiplying by
      // -1 brings back one sign convention.
      float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      ev.delta = {e.wheel.preciseX * flip, e.wheel.preciseY * flip};
      ev.position = mapping_.WindowToDesign({static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)});
      emit(PlatformEventType::MouseWheel);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // The reverse of the mouse check: touches that SDL makes up from the mouse are left to the
      // mouse events.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      ev.fingerId = e.tfinger.fingerId;
      ev.pressure = e.tfinger.pressure;
      // SDL gives finger positions as fractions of the window, so they are scaled to points first:
      // 0.5 across a window 540 wide is 270.
      ev.position = mapping_.WindowToDesign({e.tfinger.x * static_cast<float>(mapping_.windowSize.x),
                                             e.tfinger.y * static_cast<float>(mapping_.windowSize.y)});
      emit(e.type == SDL_FINGERDOWN ? PlatformEventType::FingerDown
           : e.type == SDL_FINGERUP ? PlatformEventType::FingerUp
                                    : PlatformEventType::FingerMove);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      ev.key = KeyCodeFromSystemKey(e.key.keysym.sym);
      if (ev.key == KeyCode::None) break;
      // Held keys keep sending KeyDown with this flag set, so code that wants a single press must
      // test it.
      ev.repeat = e.key.repeat != 0;
      emit(e.type == SDL_KEYDOWN ? PlatformEventType::KeyDown : PlatformEventType::KeyUp);
      break;
    case SDL_TEXTINPUT:
      ev.text = e.text.text;
      emit(PlatformEventType::TextInput);
      break;
    default:
      break;
  }
}

}  // namespace engine
