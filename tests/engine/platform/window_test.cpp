/*
 * Opens offscreen windows through OpenHeadless and checks what they report, how the drawing is
 * letterboxed and how SDL events become PlatformEvents. The drawing test resizes the window, polls
 * the resulting event and compares pixels read back through a GraphicsDevice with the window's
 * viewport and mapping. The WindowEvents tests share a window that shows the design screen at half
 * size, so positions double on the way in. They put raw events on SDL's process-wide queue and
 * read them back with PollEvents, which makes it matter that the queue is empty when a test
 * starts.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/headless_screen.h"
#include "support/log_guard.h"

using namespace engine;
using fallwise::testing::DrawQuad;
using fallwise::testing::Near;

namespace {

// No place for an error text is passed on, so a failed opening shows up here only as a null
// pointer; callers assert on it before using the window.
std::unique_ptr<Window> OpenHeadless(Vector2Int design, Vector2Int size) {
  WindowSettings settings;
  settings.designSize = design;
  settings.size = size;
  settings.headless = true;
  return Window::Open(settings);
}

TEST(Window, HeadlessOpensWithoutADisplayAndNeedsTheLoopToSleep) {
  auto window = OpenHeadless({1080, 1920}, {540, 960});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->videoDriver(), "offscreen");
  EXPECT_EQ(window->size(), (Vector2Int{540, 960}));
  EXPECT_EQ(window->drawableSize(), (Vector2Int{540, 960}));
  EXPECT_EQ(window->viewport(), (PixelRect{0, 0, 540, 960}));
  // With no vsync to hold back a frame, pacing is left to the loop.
  EXPECT_FALSE(window->vsync());
  EXPECT_TRUE(window->CanDraw());
  // Name 0 is OpenGL's default framebuffer, so a headless window must draw into a framebuffer
  // object of its own.
  EXPECT_NE(window->framebufferName(), 0u);

  // With no size given, a headless window has the design size.
  window.reset();
  // The earlier window is already gone at this point; assigning without the reset would keep it
  // alive until the new one had opened.
  window = OpenHeadless({300, 500}, {});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->drawableSize(), (Vector2Int{300, 500}));
}

TEST(Window, WithoutADisplayOpeningFailsAndSaysWhy) {
  // The tests run with SDL_VIDEODRIVER=offscreen, which offers no display to a window that is not headless.
  WindowSettings settings;
  std::string error;
  EXPECT_EQ(Window::Open(settings, &error), nullptr);
  // The text has to name the problem, the setting that led to it and the headless alternative.
  EXPECT_NE(error.find("gives no display"), std::string::npos) << error;
  EXPECT_NE(error.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << error;
  EXPECT_NE(error.find("headless"), std::string::npos) << error;
  // Without a place for the text, it goes to the log.
  fallwise::testing::ExpectLog expect("gives no display");
  EXPECT_EQ(Window::Open(settings), nullptr);
}

TEST(Window, LandscapeResizeLetterboxesTheDrawing) {
  auto window = OpenHeadless({540, 960}, {540, 960});
  ASSERT_NE(window, nullptr);
  // Declared after the window it refers to, so it is destroyed first.
  GraphicsDevice device(*window);
  window->SetSize({960, 540});
  std::vector<PlatformEvent> events;
  // The new size is reported through the event queue, and the last event must carry it.
  window->PollEvents(events);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().type, PlatformEventType::Resized);
  EXPECT_EQ(events.back().size, (Vector2Int{960, 540}));
  // 540 x 960 scaled to 540 high is 303.75 wide, centred.
  EXPECT_EQ(window->viewport(), (PixelRect{328, 0, 304, 540}));

  device.BeginFrame(Color::black());
  // Red fills only the viewport, x from 328 to 632; the bars keep the black from BeginFrame, which
  // the pixel checks below rely on.
  device.Clear(Color::red());
  DrawQuad(device, Rect(0, 0, 270, 480), Color32(0, 255, 0, 255));  // the design screen's lower-left quarter
  Image frame = device.ReadPixels();
  ASSERT_EQ(frame.width(), 960);
  EXPECT_TRUE(Near(frame.GetPixel(100, 270), Color32(0, 0, 0, 255)));   // left bar
  EXPECT_TRUE(Near(frame.GetPixel(860, 270), Color32(0, 0, 0, 255)));   // right bar
  // Rows count from the bottom: the green quarter covers x 328 to 480 and y 0 to 270, so (340, 10)
  // is inside it while (620, 500) still shows the red.
  EXPECT_TRUE(Near(frame.GetPixel(340, 10), Color32(0, 255, 0, 255)));  // lower-left quarter
  EXPECT_TRUE(Near(frame.GetPixel(620, 500), Color32(255, 0, 0, 255)));
  // And the mapping agrees with where the picture went.
  Vector2 pixel = window->mapping().DesignToPixel({270, 480});
  EXPECT_NEAR(pixel.x, 328 + 152, 1e-3f);
  EXPECT_NEAR(pixel.y, 270, 1e-3f);
}

class WindowEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    window = OpenHeadless({1080, 1920}, {540, 960});
    ASSERT_NE(window, nullptr);
    std::vector<PlatformEvent> startup;
    // Events left from opening are drained here; otherwise they would turn up in the first Post
    // and break the tests that expect exactly one event.
    window->PollEvents(startup);
    // Finds the SDL window through the current GL context, so opening must have left this window's
    // context current.
    id = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  }
  // Returns everything the poll yields, not just the outcome of this event, so an empty result
  // means that the event was dropped.
  std::vector<PlatformEvent> Post(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
    std::vector<PlatformEvent> out;
    window->PollEvents(out);
    return out;
  }
  std::unique_ptr<Window> window;
  uint32_t id = 0;
};

TEST_F(WindowEvents, MouseAndTouchArriveInDesignPixels) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button = {SDL_MOUSEBUTTONDOWN, 0, id, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 135, 240};
  auto out = Post(e);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, PlatformEventType::MouseDown);
  // SDL numbers the left button 1; the engine's buttons start at 0.
  EXPECT_EQ(out[0].button, 0);
  EXPECT_TRUE(out[0].position == Vector2(270, 1440));  // a quarter across, a quarter down

  // A press that the system made up from a touch is left out: the touch comes on its own.
  e.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_TRUE(Post(e).empty());

  e = {};
  e.type = SDL_FINGERDOWN;
  e.tfinger.type = SDL_FINGERDOWN;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 7;
  // SDL gives finger positions as fractions of the window, counted from the top: 0.5 across is 540
  // of 1080, and 1.0 down is the bottom edge, design y 0.
  e.tfinger.x = 0.5f;
  e.tfinger.y = 1.0f;
  e.tfinger.pressure = 1;
  out = Post(e);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, PlatformEventType::FingerDown);
  EXPECT_EQ(out[0].fingerId, 7);
  EXPECT_TRUE(out[0].position == Vector2(540, 0));

  e = {};
  e.type = SDL_MOUSEMOTION;
  // The last two values are the relative motion, 5 right and 10 up; doubling them and flipping y
  // gives (10, 20).
  e.motion = {SDL_MOUSEMOTION, 0, id, 0, 0, 10, 20, 5, -10};
  out = Post(e);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_TRUE(out[0].delta == Vector2(10, 20));  // right and up, in design pixels
}

TEST_F(WindowEvents, WaitingForInputSeesQueuedInputAndLeavesIt) {
  // Nothing queued: the wait runs out.
  EXPECT_FALSE(window->WaitForInput(0.01));
  // A window event is not input.
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = id;
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&e);
  EXPECT_FALSE(window->WaitForInput(0.01));
  // A press is, and it is still there for the next poll.
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button = {SDL_MOUSEBUTTONDOWN, SDL_GetTicks(), id, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 135, 240};
  // Pushed directly, since Post would poll the press away before WaitForInput could see it.
  SDL_PushEvent(&e);
  EXPECT_TRUE(window->WaitForInput(0.5));
  std::vector<PlatformEvent> out;
  window->PollEvents(out);
  // Exactly one event also shows that the exposure pushed earlier yields no PlatformEvent.
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, PlatformEventType::MouseDown);
  // The poll took the press, so a wait of zero finds nothing.
  EXPECT_FALSE(window->WaitForInput(0));
}

TEST_F(WindowEvents, KeysTextAndWindowStates) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.type = SDL_KEYDOWN;
  e.key.windowID = id;
  e.key.keysym.sym = SDLK_ESCAPE;
  auto out = Post(e);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, PlatformEventType::KeyDown);
  EXPECT_EQ(out[0].key, KeyCode::Escape);

  e = {};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = id;
  // SDL delivers text as UTF-8; the multi-byte characters must come through byte for byte.
  SDL_strlcpy(e.text.text, "\xc3\xa9t\xc3\xa9", sizeof(e.text.text));
  out = Post(e);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].text, "\xc3\xa9t\xc3\xa9");

  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = id;
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  out = Post(e);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, PlatformEventType::Minimized);
  // Polling the event is what changes the window's state; the restore below must undo it.
  EXPECT_FALSE(window->CanDraw());
  e.window.event = SDL_WINDOWEVENT_RESTORED;
  out = Post(e);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, PlatformEventType::Restored);
  EXPECT_TRUE(window->CanDraw());

  e = {};
  e.type = SDL_QUIT;
  out = Post(e);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, PlatformEventType::Quit);
  // The request is kept as a flag too, so code that never looks at the events can still see it.
  EXPECT_TRUE(window->quitRequested());
}

}  // namespace
