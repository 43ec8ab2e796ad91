// Draws a small scene and saves it with ScreenCapture. Set FALLWISE_SCREENSHOT to a path to keep the picture and
// look at it: on a blue sky, a rounded cream panel (sliced from a small SVG) and a grass ground tiled along the
// bottom; five smiling blobs from one SVG with a sprout on the right of their heads, tinted, the green one flipped
// (its sprout on the left), the pink one turned 30 degrees anticlockwise and an orange one twice the size in front
// of the panel's corner; an orange zigzag line and a triangle whose corners are red, green and blue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/graphics/image_codec.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/scene_fixture.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/screen_capture.h"
#include "engine/graphics/sprite_atlas.h"

using namespace engine;
using fallwise::testing::Near;

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

constexpr std::string_view kBlob = R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80">
<path d="M 40 6 C 66 6 76 26 76 46 C 76 66 62 76 40 76 C 18 76 4 66 4 46 C 4 26 14 6 40 6 Z"
 fill="#ffffff" stroke="#2b2233" stroke-width="4"/>
<circle cx="29" cy="38" r="6" fill="#2b2233"/><circle cx="51" cy="38" r="6" fill="#2b2233"/>
<circle cx="31" cy="36" r="2" fill="#ffffff"/><circle cx="53" cy="36" r="2" fill="#ffffff"/>
<path d="M 30 52 Q 40 61 50 52" fill="none" stroke="#2b2233" stroke-width="4" stroke-linecap="round"/>
<path d="M 56 10 Q 60 -1 74 2 Q 68 13 56 10 Z" fill="#3c8d3c" stroke="#2b2233" stroke-width="2"/></svg>)";

constexpr std::string_view kPanel = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">
<rect x="3" y="3" width="54" height="54" rx="18" fill="#fdf6e3" stroke="#3c3552" stroke-width="6"/></svg>)";

constexpr std::string_view kGrass = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
<rect width="40" height="40" fill="#8a5a3c"/><rect width="40" height="12" fill="#5cb85c"/>
<circle cx="10" cy="12" r="4" fill="#5cb85c"/><circle cx="30" cy="12" r="4" fill="#5cb85c"/></svg>)";

/// Takes a screenshot from its Update, as game code would.
class Snapshot final : public Behaviour {
 public:
  void Update() override {
    if (!path.empty()) ScreenCapture::CaptureScreenshot(std::exchange(path, {}));
  }
  std::string path;
};

class SceneScreenshotTest : public fallwise::testing::SceneTest {};

TEST_F(SceneScreenshotTest, DrawsASmallSceneAndSavesIt) {
  Open({540, 960}, {720, 1000});
  SpriteAtlas atlas("scene");
  auto blob = atlas.Add("blob", Bytes(kBlob), "blob.svg");
  auto panel = atlas.Add("panel", Bytes(kPanel), "panel.svg", {.border = {24, 24, 24, 24}});
  auto grass = atlas.Add("grass", Bytes(kGrass), "grass.svg", {.pivot = {0, 0}});
  atlas.Build(Screen::pixelScale());

  Camera& camera = MakeCamera({0, 0, -10}, Color(0.45f, 0.7f, 0.95f, 1));
  SpriteRenderer& board = AddSprite(panel, {0, 0.8f, 0}, "Panel");
  board.drawMode = SpriteDrawMode::Sliced;
  board.size = {4.2f, 3};
  SpriteRenderer& ground = AddSprite(grass, {-2.7f, -4.8f, 0}, "Ground");
  ground.drawMode = SpriteDrawMode::Tiled;
  ground.size = {5.4f, 0.8f};

  struct Blob {
    Vector3 position;
    Color tint;
    float angle;
    float scale;
    bool flipX;
  };
  const Blob blobs[] = {{{-1.2f, 1.4f, 0}, Color(1, 0.8f, 0.3f), 0, 1, false},
                        {{0, 1.4f, 0}, Color(0.5f, 0.9f, 0.5f), 0, 1, true},
                        {{1.2f, 1.4f, 0}, Color(1, 0.55f, 0.7f), 30, 1, false},
                        {{-0.6f, 0.1f, 0}, Color(0.6f, 0.75f, 1), 0, 1, false},
                        {{1.9f, -0.6f, 0}, Color(1, 0.6f, 0.3f), 0, 2, false}};
  std::vector<SpriteRenderer*> blobRenderers;
  for (const Blob& b : blobs) {
    SpriteRenderer& r = AddSprite(blob, b.position, "Blob");
    r.color = b.tint;
    r.flipX = b.flipX;
    r.sortingOrder = 1;
    r.transform().SetEulerAngles({0, 0, b.angle});
    r.transform().SetLocalScale({b.scale, b.scale, 1});
    blobRenderers.push_back(&r);
  }

  auto& line = GameObject::Create("Zigzag").AddComponent<LineRenderer>();
  line.positions = {{-2.2f, -2.2f, 0}, {-1.4f, -1.4f, 0}, {-0.6f, -2.2f, 0}, {0.2f, -1.4f, 0}, {1, -2.2f, 0}};
  line.SetWidth(0.12f);
  line.SetColor(Color(1, 0.5f, 0.1f));
  line.sortingOrder = 2;

  Mesh triangle;
  triangle.vertices = {{0, 0, 0}, {1.2f, 0, 0}, {0.6f, 1, 0}};
  triangle.colors = {Color32(255, 0, 0, 255), Color32(0, 255, 0, 255), Color32(0, 0, 255, 255)};
  triangle.triangles = {0, 1, 2};
  GameObject& meshObject = GameObject::Create("Triangle");
  meshObject.transform().SetPosition({1.2f, -3.6f, 0});
  meshObject.AddComponent<MeshFilter>().mesh = &triangle;
  meshObject.AddComponent<MeshRenderer>().sortingOrder = 2;

  const char* keep = std::getenv("FALLWISE_SCREENSHOT");
  std::string path = keep != nullptr ? keep : ::testing::TempDir() + "/scene_screenshot.png";
  auto& snapshot = GameObject::Create("Snapshot").AddComponent<Snapshot>();
  snapshot.path = path;
  Image frame = Frame();
  // The sprites from the one atlas page in one run, whatever their orders, then the line and the mesh, which have
  // no texture, together.
  EXPECT_EQ(stats().renderers, 9);
  EXPECT_EQ(stats().drawCalls, 2);

  auto colourAt = [&](Vector3 world) { return AtWorld(frame, camera, world); };
  EXPECT_TRUE(Near(colourAt({0, 0.8f, 0}), Color32(253, 246, 227, 255), 6));         // the panel's middle
  EXPECT_TRUE(Near(colourAt({-2.05f, -0.65f, 0}), Color32(114, 178, 242, 255), 6));  // sky past its round corner
  EXPECT_TRUE(Near(colourAt({-2.08f, 0.8f, 0}), Color32(60, 53, 82, 255), 12));      // its left edge
  EXPECT_TRUE(Near(colourAt({0.3f, -4.1f, 0}), Color32(92, 184, 92, 255), 6));       // grass
  EXPECT_TRUE(Near(colourAt({-1.4f, -1.4f, 0}), Color32(255, 127, 25, 255), 6));     // the line's corner
  // The turned blob: its eyes turn with it, so one eye is above the other.
  Vector3 eye = blobRenderers[2]->transform().TransformPoint({-0.11f, 0.02f, 0});
  EXPECT_TRUE(Near(colourAt(eye), Color32(43, 19, 36, 255), 6));                           // #2b2233 tinted pink
  EXPECT_TRUE(Near(colourAt({1.8f, -3.6f + 1 / 3.0f, 0}), Color32(85, 85, 85, 255), 10));  // the triangle's middle

  ASSERT_TRUE(std::filesystem::exists(path));
  Image saved = LoadImageFile(path);
  if (keep == nullptr) std::filesystem::remove(path);
  PixelRect viewport = runtime->window().viewport();
  ASSERT_EQ(saved.width(), viewport.width);
  ASSERT_EQ(saved.height(), viewport.height);
  EXPECT_EQ(saved.GetPixel(200, 300), frame.GetPixel(viewport.x + 200, viewport.y + 300));

  // Between frames the last frame is saved at once.
  std::string again = ::testing::TempDir() + "/scene_again.png";
  EXPECT_TRUE(ScreenCapture::CaptureScreenshot(again));
  EXPECT_EQ(LoadImageFile(again).GetPixel(200, 300), saved.GetPixel(200, 300));
  std::filesystem::remove(again);
}

}  // namespace
