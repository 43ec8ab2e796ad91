/*
 * Renders real frames and checks, by probing pixels and reading the frame's stats, which renderers
 * are drawn, in what order and by which camera. The tests set up cameras and sprites with the
 * fixture's helpers, then call Frame; visibility and stats describe the latest frame, so a change
 * shows only after another call.
 */
#include "engine/graphics/scene_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/graphics/render_texture.h"
#include "engine/graphics/scene_fixture.h"
#include "engine/graphics/sorting_layer.h"
#include "engine/graphics/sprite_atlas.h"

using namespace engine;
using fallwise::testing::kBlack;
using fallwise::testing::kBlue;
using fallwise::testing::kGreen;
using fallwise::testing::kRed;
using fallwise::testing::Near;

namespace {

class SceneRendererTest : public fallwise::testing::SceneTest {
 protected:
  // The layer list and the pose provider are static and outlive the scene, so they are cleared
  // here or the next test would start with them.
  void TearDown() override {
    SortingLayer::SetLayers({});
    Renderer::SetPoseProvider(nullptr);
    SceneTest::TearDown();
  }
};

TEST_F(SceneRendererTest, LayerThenOrderThenDistanceThenSceneOrderDecideWhatIsOnTop) {
  const std::string layers[] = {"Back", "Default", "Front"};
  SortingLayer::SetLayers(layers);
  Camera& camera = MakeCamera();
  auto red = Solid(kRed), green = Solid(kGreen);
  struct Side {
    const char* layer;
    int order;
    float z;
  };
  struct Case {
    const char* what;
    Side first, second;  ///< The red sprite comes first in the scene, then the green one.
    Color32 top;
  };
  // Green comes later in the scene and wins a tie, so red on top shows that the key under test
  // decided. With the camera at z = -10, the last case puts red 15 units away and green 5, yet
  // red's order 0 beats -1.
  const Case cases[] = {
      {"equal: the later in the scene", {"Default", 0, 0}, {"Default", 0, 0}, kGreen},
      {"higher order", {"Default", 1, 0}, {"Default", 0, 0}, kRed},
      {"later layer beats order", {"Front", -5, 0}, {"Default", 9, 0}, kRed},
      {"earlier layer", {"Back", 9, 0}, {"Default", 0, 0}, kGreen},
      {"nearer the camera", {"Default", 0, -1}, {"Default", 0, 0}, kRed},
      {"farther from the camera", {"Default", 0, 0}, {"Default", 0, 2}, kRed},
      {"order beats distance", {"Default", 0, 5}, {"Default", -1, -5}, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteRenderer& a = AddSprite(red, {0, 0, c.first.z});
    // Red spans x from -0.5 to 0.5 and green from 0 to 1, so each has a half of its own beside the
    // overlap. The view is orthographic, so z does not shift the probes.
    SpriteRenderer& b = AddSprite(green, {0.5f, 0, c.second.z});
    a.SetSortingLayerName(c.first.layer);
    a.sortingOrder = c.first.order;
    b.SetSortingLayerName(c.second.layer);
    b.sortingOrder = c.second.order;
    Image frame = Frame();
    EXPECT_TRUE(Near(AtWorld(frame, camera, {0.25f, 0, 0}), c.top));  // the overlap
    EXPECT_TRUE(Near(AtWorld(frame, camera, {-0.25f, 0, 0}), kRed));
    EXPECT_TRUE(Near(AtWorld(frame, camera, {0.75f, 0, 0}), kGreen));
    DestroyImmediate(&a.gameObject());
    DestroyImmediate(&b.gameObject());
  }
}

TEST_F(SceneRendererTest, AnUnknownSortingLayerDrawsOnDefaultWithAWarning) {
  MakeCamera();
  SpriteRenderer& renderer = AddSprite(Solid(kRed), {0, 0, 0});
  renderer.SetSortingLayerName("Foreground");
  fallwise::testing::ExpectLog expect("no sorting layer 'Foreground'");
  Frame();
  Frame();  // warned once only
  EXPECT_EQ(renderer.sortingLayerID(), SortingLayer::kDefaultID);
  EXPECT_TRUE(renderer.isVisible());
}

TEST_F(SceneRendererTest, CullingMaskAndViewLeaveRenderersOut) {
  Camera& camera = MakeCamera();
  SpriteRenderer& inView = AddSprite(Solid(kRed), {0, 0, 0});
  SpriteRenderer& outside = AddSprite(Solid(kGreen), {4, 0, 0});  // the view ends at x = 2.7
  constexpr int kHiddenLayer = 3;
  inView.gameObject().SetLayer(kHiddenLayer);

  // Every layer but 3: the mask drops inView and the view drops outside, which spans 3.5 to 4.5,
  // and both count as culled.
  camera.cullingMask = ~(1 << kHiddenLayer);
  Image frame = Frame();
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0, 0, 0}), kBlack));
  EXPECT_EQ(stats().culled, 2);
  EXPECT_EQ(stats().renderers, 0);
  EXPECT_FALSE(inView.isVisible());

  camera.cullingMask = 1 << kHiddenLayer;
  frame = Frame();
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0, 0, 0}), kRed));
  EXPECT_TRUE(inView.isVisible());
  EXPECT_FALSE(outside.isVisible());

  // Moving the camera brings the other one into view; a sprite just past the edge still counts if it overlaps.
  camera.cullingMask = -1;
  // The view now runs from x = 0.4 to 5.8, so the sprite at the origin, which ends at 0.5,
  // overlaps it by 0.1.
  camera.transform().SetPosition({3.1f, 0, -10});
  frame = Frame();
  EXPECT_TRUE(outside.isVisible());
  EXPECT_TRUE(inView.isVisible());
  EXPECT_EQ(stats().renderers, 2);
  inView.SetEnabled(false);
  Frame();
  EXPECT_FALSE(inView.isVisible());
  EXPECT_EQ(stats().renderers, 1);

  // A perspective view widens with distance, and what is behind the camera is out of it.
  camera.orthographic = false;
  // At distance 10 the half height is 10 × tan 45° = 10, and the 540 by 960 screen makes the half
  // width 10 × 0.5625. The sprite at x = 4 was out of the orthographic view from this place.
  camera.fieldOfView = 90;  // 5.6 units either side at the sprites' distance
  camera.transform().SetPosition({0, 0, -10});
  SpriteRenderer& behind = AddSprite(Solid(kBlue), {0, 0, -20});
  Frame();
  EXPECT_TRUE(outside.isVisible());
  EXPECT_FALSE(behind.isVisible());
}

TEST_F(SceneRendererTest, CamerasDrawInDepthOrderIntoTheirRects) {
  Camera& back = MakeCamera({0, 0, -10}, Color::red());
  Camera& front = MakeCamera({0, 0, -10}, Color::blue());
  // MakeCamera tags both as the main camera; this leaves the tag to the back one alone.
  front.gameObject().SetTag("Untagged");
  front.depth = 1;
  front.rect = {0.5f, 0, 0.5f, 1};  // the right half
  back.depth = 0.5f;                // enabled first, but the depth decides
  front.cullingMask = 1 << 4;
  SpriteRenderer& sprite = AddSprite(Solid(kGreen), {0, 0, 0});
  sprite.gameObject().SetLayer(4);
  // With an empty mask the back camera adds just its red clear colour, so red marks where it
  // cleared last.
  back.cullingMask = 0;

  Image frame = Frame();
  EXPECT_EQ(stats().cameras, 2);
  EXPECT_TRUE(Near(At(frame, {100, 480}), kRed));
  EXPECT_TRUE(Near(At(frame, {500, 900}), kBlue));
  // The front camera shows a narrower slice of the world, centred in its half.
  EXPECT_TRUE(Near(AtWorld(frame, front, {0, 0, 0}), kGreen));
  // The right half spans x from 270 to 540 on the design screen, and its middle is 405.
  EXPECT_NEAR(front.WorldToScreenPoint({0, 0, 0}).x, 405, 1e-3f);

  // Clearing only depth keeps what the back camera drew.
  front.clearFlags = CameraClearFlags::Depth;
  frame = Frame();
  EXPECT_TRUE(Near(At(frame, {500, 900}), kRed));
  EXPECT_TRUE(Near(AtWorld(frame, front, {0, 0, 0}), kGreen));
  back.depth = 2;  // now the back camera clears over everything
  frame = Frame();
  EXPECT_TRUE(Near(AtWorld(frame, front, {0, 0, 0}), kRed));
}

TEST_F(SceneRendererTest, ACameraCanDrawIntoATextureThatAnotherShows) {
  // A camera that sees layer 5 draws a green square on red into a texture...
  auto target = std::make_shared<RenderTexture>(64, 64);
  Camera& small = MakeCamera({10, 0, -10}, Color::red());
  small.gameObject().SetTag("Untagged");
  small.targetTexture = target;
  small.orthographicSize = 0.32f;  // the texture shows 0.64 units, 100 pixels a unit
  small.cullingMask = 1 << 5;
  AddSprite(Solid(kGreen, 32, 32), {10, 0, 0}).gameObject().SetLayer(5);
  // ...that the main camera shows as a sprite, drawn in the same frame.
  Camera& main = MakeCamera();
  // The main camera draws after the small one, so the texture is filled before the sprite shows
  // it.
  main.depth = 1;
  main.cullingMask = ~(1 << 5);
  // 64 pixels at 64 a unit make the sprite one unit wide. The green square is 32 of those 64
  // pixels, so it reaches 0.25 from the centre: 0.4 falls on the red around it and 0.6 outside the
  // sprite.
  AddSprite(Sprite::Create(target->colorTexture(), Rect(0, 0, 64, 64), {0.5f, 0.5f}, 64), {0, 0, 0});
  Image frame = Frame();
  EXPECT_EQ(stats().cameras, 2);
  EXPECT_EQ(small.pixelWidth(), 64);
  EXPECT_TRUE(Near(AtWorld(frame, main, {0, 0, 0}), kGreen));
  EXPECT_TRUE(Near(AtWorld(frame, main, {0.4f, 0.4f, 0}), kRed));
  EXPECT_TRUE(Near(AtWorld(frame, main, {0.6f, 0, 0}), kBlack));
}

TEST_F(SceneRendererTest, TenThousandSpritesOfOneAtlasAreOneDrawCall) {
  Camera& camera = MakeCamera();
  SpriteAtlas atlas("shapes");
  const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
<circle cx="4" cy="4" r="4" fill="#{}"/></svg>)";
  for (const char* colour : {"ff0000", "00ff00", "0000ff", "ffff00"}) {
    std::string text = fmt::format(fmt::runtime(kSvg), colour);
    atlas.Add(colour, std::vector<uint8_t>(text.begin(), text.end()), std::string(colour) + ".svg");
  }
  atlas.Build(1);
  // One page means one texture, without which the sprites could not share a draw call.
  ASSERT_EQ(atlas.pages().size(), 1u);
  constexpr int kCount = 10000;
  // The grid runs from -2.6 to 2.548 across and from -4.7 to 4.606 up, inside the view of 2.7 by
  // 4.8 either way, so none is culled and all count.
  for (int i = 0; i < kCount; ++i) {
    auto sprite = atlas.GetSprite(i % 2 == 0 ? "ff0000" : "0000ff");
    const int row = i / 100, column = i % 100;
    SpriteRenderer& r =
        AddSprite(sprite, {-2.6f + 0.052f * static_cast<float>(column), -4.7f + 0.094f * static_cast<float>(row), 0});
    r.sortingOrder = i % 3;  // orders interleave, yet all share one texture and material
  }
  Image frame = Frame();
  EXPECT_EQ(stats().renderers, kCount);
  EXPECT_EQ(stats().drawCalls, 1);
  EXPECT_EQ(stats().vertices, 4 * kCount);
  EXPECT_TRUE(Near(AtWorld(frame, camera, {-2.6f, -4.7f, 0}), kRed, 40));
}

TEST_F(SceneRendererTest, APoseProviderMovesWhatIsDrawnButNotTheTransform) {
  Camera& camera = MakeCamera();
  SpriteRenderer& body = AddSprite(Solid(kGreen), {0, 0, 0}, "Body");
  SpriteRenderer& other = AddSprite(Solid(kRed), {-1.5f, 0, 0}, "Other");
  // Returning true replaces the transform's matrix with the pose for drawing; false leaves the
  // renderer where its transform is.
  Renderer::SetPoseProvider([](const Transform& t, Matrix4x4& pose) {
    if (t.gameObject().name() != "Body") return false;
    pose = Matrix4x4::TRS({1, 1, 0}, Quaternion::identity(), Vector3::one());
    return true;
  });
  Image frame = Frame();
  EXPECT_TRUE(Near(AtWorld(frame, camera, {1, 1, 0}), kGreen));
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0, 0, 0}), kBlack));
  EXPECT_TRUE(Near(AtWorld(frame, camera, {-1.5f, 0, 0}), kRed));
  EXPECT_TRUE(body.transform().position() == Vector3::zero());
  EXPECT_TRUE(other.isVisible());
}

TEST_F(SceneRendererTest, NothingIsDrawnWhileTheWindowIsMinimised) {
  Camera& camera = MakeCamera();
  AddSprite(Solid(kGreen), {0, 0, 0});
  Frame();
  EXPECT_EQ(stats().drawCalls, 1);

  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  // The event waits in SDL's queue until the next Frame reads it, and must carry the ID of the
  // window it is about.
  e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  SDL_PushEvent(&e);
  // Were the minimised window drawn, the probe would turn blue; it stays black.
  camera.backgroundColor = Color::blue();
  Image frame = Frame();
  EXPECT_FALSE(runtime->window().CanDraw());
  EXPECT_EQ(stats().cameras, 0);
  EXPECT_EQ(stats().drawCalls, 0);
  EXPECT_TRUE(Near(At(frame, {10, 10}), kBlack));  // the last frame drawn is still there

  e.window.event = SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&e);
  frame = Frame();
  EXPECT_EQ(stats().drawCalls, 1);
  EXPECT_TRUE(Near(At(frame, {10, 10}), kBlue));
}

}  // namespace
