#include <SDL.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/headless_screen.h"
#include "engine/graphics/material.h"
#include "engine/graphics/scene_renderer.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_screen_fixture.h"
#include "support/counting_heap.h"
#include "support/log_guard.h"

using namespace engine;
using namespace engine::ui;
using fallwise::testing::AllocationCounter;
using fallwise::testing::Near;
using fallwise::testing::UIScreenTest;

namespace {

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kYellow{255, 235, 4, 255};  // the engine's yellow
constexpr Color32 kCyan{0, 255, 255, 255};

class CanvasDrawingTest : public UIScreenTest {};

TEST_F(CanvasDrawingTest, NestedMasksShowOnlyTheirIntersectionForEveryMaterial) {
  // Outer mask, seen: red at 100..500. Inner mask, unseen: 300..700. Inside both, a blue sheet over everything
  // and a cyan square drawn with a material of its own; after the masks, a yellow square partly over the outer one.
  RawImage& outer = Block("Outer", Rect(100, 100, 400, 400), Color::red());
  outer.gameObject().AddComponent<Mask>();
  RawImage& inner = Block("Inner", Rect(200, 200, 400, 400), Color::green(), &outer.gameObject());
  inner.gameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
  Block("Sheet", Rect(-300, -300, 1080, 1920), Color::blue(), &inner.gameObject());
  RawImage& custom = Block("Custom", Rect(100, 100, 50, 50), Color(0, 1, 1, 1), &inner.gameObject());
  custom.SetMaterial(std::make_shared<Material>(Shader::SolidColor()));
  Block("After", Rect(50, 50, 100, 100), Color::yellow());

  const engine::Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(350, 350), kBlue));  // in both masks
  EXPECT_TRUE(Near(frame.GetPixel(320, 320), kBlue));
  EXPECT_TRUE(Near(frame.GetPixel(420, 420), kCyan));   // the custom material is masked the same way
  EXPECT_TRUE(Near(frame.GetPixel(250, 250), kRed));    // in the outer mask only: its graphic shows
  EXPECT_TRUE(Near(frame.GetPixel(600, 600), kBlack));  // in the inner mask only
  EXPECT_TRUE(Near(frame.GetPixel(499, 450), kBlue));
  EXPECT_TRUE(Near(frame.GetPixel(501, 450), kBlack));
  EXPECT_TRUE(Near(frame.GetPixel(800, 1500), kBlack));  // the sheet outside every mask
  EXPECT_TRUE(Near(frame.GetPixel(120, 120), kYellow));  // drawn after the masks were popped
  EXPECT_TRUE(Near(frame.GetPixel(60, 60), kYellow));
  EXPECT_EQ(canvas->drawCallCount(), 7);  // outer push, inner push, sheet, custom, inner pop, outer pop, after

  // Turning the inner mask off shows the sheet across the outer mask only.
  inner.gameObject().GetComponent<Mask>()->SetEnabled(false);
  const engine::Image second = DrawFrame();
  EXPECT_TRUE(Near(second.GetPixel(250, 250), kBlue));
  EXPECT_TRUE(Near(second.GetPixel(600, 600), kBlack));
}

TEST_F(CanvasDrawingTest, ConsecutiveGraphicsOfEqualStateMergeIntoOneDraw) {
  for (int i = 0; i < 5; ++i) Block("Cell" + std::to_string(i), Rect(10.0f + 30 * i, 10, 20, 20), Color::white());
  DrawFrame();
  EXPECT_EQ(canvas->drawCallCount(), 1);
  EXPECT_EQ(canvas->batchVertexCount(), 20);
  EXPECT_EQ(device->stats().drawCalls, 1);

  auto texture = std::make_shared<Texture2D>(engine::Image(2, 2, Color32(255, 255, 255, 255)));
  auto* third = canvas->transform().GetChild(2).gameObject().GetComponent<RawImage>();
  third->SetTexture(texture);
  DrawFrame();
  EXPECT_EQ(canvas->drawCallCount(), 3);
  third->transform().SetAsLastSibling();
  DrawFrame();
  EXPECT_EQ(canvas->drawCallCount(), 2);
}

TEST_F(CanvasDrawingTest, SortingOrderThenHierarchyDecidesWhatIsOnTop) {
  Block("Below", Rect(0, 0, 200, 200), Color::red());
  GameObject& second = GameObject::Create("Second canvas");
  second.AddComponent<RectTransform>();
  auto& front = second.AddComponent<Canvas>();
  Block("Above", Rect(100, 100, 200, 200), Color::blue(), &second);
  engine::Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(150, 150), kBlue));  // same order: the later canvas is on top
  canvas->sortingOrder = 1;
  frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(150, 150), kRed));
  EXPECT_EQ(canvas->renderOrder(), 1);
  EXPECT_EQ(front.renderOrder(), 0);

  // A nested canvas that sorts itself leaves its parent's draw list.
  RawImage& nestedBlock = Block("Nested", Rect(120, 120, 20, 20), Color::yellow(), &second);
  auto& nested = nestedBlock.gameObject().AddComponent<Canvas>();
  nested.SetOverrideSorting(true);
  nested.sortingOrder = 5;
  frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(125, 125), kYellow));
  EXPECT_EQ(front.drawCallCount(), 1);
  EXPECT_EQ(nested.drawCallCount(), 1);
}

TEST_F(CanvasDrawingTest, GroupsFadeAndClippingRectanglesCut) {
  GameObject& faded = Box("Faded", Rect(0, 0, 1080, 1920)).gameObject();
  faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Block("Half", Rect(0, 0, 100, 100), Color::white(), &faded);
  RawImage& view = Block("View", Rect(300, 300, 100, 100), Color(0, 0, 0, 0));
  view.gameObject().AddComponent<RectMask2D>();
  Block("Clipped", Rect(50, 50, 100, 100), Color::red(), &view.gameObject());
  Block("Gone", Rect(500, 500, 10, 10), Color::red(), &view.gameObject());

  engine::Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(50, 50), Color32(128, 128, 128, 255)));
  EXPECT_TRUE(Near(frame.GetPixel(390, 390), kRed));
  EXPECT_TRUE(Near(frame.GetPixel(410, 390), kBlack));  // cut at the view's right edge
  EXPECT_TRUE(Near(frame.GetPixel(390, 410), kBlack));
  auto* gone = view.transform().Find("Gone")->gameObject().GetComponent<CanvasRenderer>();
  EXPECT_TRUE(gone->clippedAway());
  const int vertices = canvas->batchVertexCount();
  gone->gameObject().SetActive(false);
  DrawFrame();
  EXPECT_EQ(canvas->batchVertexCount(), vertices);  // it added nothing

  faded.GetComponent<CanvasGroup>()->SetAlpha(0);
  frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(50, 50), kBlack));
}

TEST_F(CanvasDrawingTest, CameraAndWorldCanvasesDrawWithTheCamerasAndTakeRaysThroughThem) {
  auto pass = SceneRenderer::Install(*device);
  GameObject& eye = GameObject::Create("Camera");
  Camera& camera = eye.AddComponent<Camera>();
  camera.orthographicSize = 960;  // one world unit to a screen pixel
  camera.backgroundColor = Color::black();
  eye.transform().SetPosition({0, 0, -10});
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->worldCamera = &camera;
  auto& raycaster = canvasObject->AddComponent<GraphicRaycaster>();
  Block("Red", Rect(100, 100, 200, 200), Color::red());

  GameObject& sign = GameObject::Create("Sign");
  auto& signRect = sign.AddComponent<RectTransform>();
  sign.AddComponent<Canvas>().SetRenderMode(RenderMode::WorldSpace);
  signRect.SetSizeDelta({100, 100});
  signRect.SetPosition({300, 0, 50});
  RawImage& face = Block("Face", Rect(), Color::blue(), &sign);
  face.rectTransform().SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});

  const engine::Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(150, 150), kRed));
  EXPECT_TRUE(Near(frame.GetPixel(840, 960), kBlue));  // world (300, 0) is 300 right of the screen's centre
  EXPECT_TRUE(Near(frame.GetPixel(600, 600), kBlack));
  // The camera canvas stands in front of the camera, as far as its plane distance says.
  EXPECT_NEAR(canvas->transform().position().z, -10 + canvas->planeDistance, 0.01f);

  PointerEventData data(nullptr);
  data.position = {150, 150};
  std::vector<RaycastResult> hits;
  raycaster.Raycast(data, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject->name(), "Red");
  EXPECT_NEAR(hits[0].distance, canvas->planeDistance, 0.01f);
  EXPECT_EQ(raycaster.eventCamera(), &camera);
}

TEST_F(CanvasDrawingTest, ACanvasWhereNothingChangedRebuildsNothingAndAllocatesNothing) {
  for (int i = 0; i < 50; ++i) {
    RawImage& block = Block("Block" + std::to_string(i), Rect(10.0f * i, 10, 8, 8), Color::white());
    if (i % 10 == 0) block.gameObject().AddComponent<Mask>();
  }
  DrawFrame();
  DrawFrame();
  const int builds = canvas->batchBuildCount();
  const int64_t rebuilds = CanvasUpdateRegistry::rebuildCount();
  device->BeginFrame();
  {
    AllocationCounter counter;
    for (int i = 0; i < 3; ++i) {
      Canvas::UpdateAll();
      Canvas::DrawOverlays(*device);
    }
    EXPECT_EQ(counter.count(), 0);
  }
  EXPECT_EQ(canvas->batchBuildCount(), builds);
  EXPECT_EQ(CanvasUpdateRegistry::rebuildCount(), rebuilds);
  EXPECT_GT(device->stats().drawCalls, 0);

  // One change rebuilds that graphic and the draw list once, however often it is marked.
  auto* first = canvas->transform().GetChild(0).gameObject().GetComponent<RawImage>();
  first->SetColor(Color::red());
  first->SetVerticesDirty();
  first->SetAllDirty();
  DrawFrame();
  EXPECT_EQ(canvas->batchBuildCount(), builds + 1);
  EXPECT_EQ(first->meshBuildCount(), 2);
}

TEST_F(CanvasDrawingTest, AnOverlayIsNotDrawnWhileTheWindowIsMinimisedButStillOrdered) {
  Block("Below", Rect(0, 0, 200, 200), Color::red());
  GameObject& second = GameObject::Create("Second canvas");
  second.AddComponent<RectTransform>();
  auto& front = second.AddComponent<Canvas>();
  Block("Above", Rect(100, 100, 200, 200), Color::blue(), &second);
  DrawFrame();
  EXPECT_GT(device->stats().drawCalls, 0);

  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  SDL_PushEvent(&e);
  std::vector<engine::PlatformEvent> events;
  window->PollEvents(events);
  ASSERT_FALSE(window->CanDraw());
  canvas->sortingOrder = 1;
  device->ResetStats();
  Frames(1);
  EXPECT_EQ(device->stats().drawCalls, 0);
  EXPECT_EQ(canvas->renderOrder(), 1);  // input still finds the overlays in their new order
  EXPECT_EQ(front.renderOrder(), 0);

  e.window.event = SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&e);
  window->PollEvents(events);
  EXPECT_TRUE(Near(DrawFrame().GetPixel(150, 150), kRed));
}

}  // namespace
