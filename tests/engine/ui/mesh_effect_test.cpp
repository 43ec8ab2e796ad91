/*
 * Checks what reaches the canvas renderer after mesh effects have changed a graphic, and how the
 * canvas scaler picks its factor. The effects form a chain in which each works on the vertices
 * left by the one before, so the order of the AddComponent calls decides the result. Lift stands
 * in the middle of that chain as a probe.
 */
#include "engine/graphics/mesh.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/effects/outline.h"
#include "engine/ui/effects/position_as_uv1.h"
#include "engine/ui/effects/shadow.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/vertex_helper.h"
#include "support/log_guard.h"

using namespace engine;
using namespace engine::ui;
using fallwise::testing::UITest;

namespace {

/// Works on whole arrays: moves every vertex up by 1000, and notes how many it saw.
class Lift : public BaseMeshEffect {
 public:
  int seen = 0;
  // Answering true selects the Mesh overload below; the VertexHelper overload then must not be
  // called, and reports a failure if it is.
  bool wantsMesh() const override { return true; }
  void ModifyMesh(VertexHelper&) override { ADD_FAILURE() << "asked for the mesh"; }
  void ModifyMesh(Mesh& mesh) override {
    seen = static_cast<int>(mesh.vertices.size());
    for (Vector3& v : mesh.vertices) v.y += 1000;
  }
};

class MeshEffectTest : public UITest {};

TEST_F(MeshEffectTest, EffectsRunInComponentOrderThroughTheHelperOrTheMesh) {
  RawImage& image = Box("Image", Rect(0, 0, 100, 50)).gameObject().AddComponent<RawImage>();
  auto& shadow = image.gameObject().AddComponent<Shadow>();
  shadow.SetEffectDistance({5, -5});
  auto& lift = image.gameObject().AddComponent<Lift>();
  // Another effect follows Lift, so the lifted vertices must be handed on from the mesh and still
  // arrive in the renderer.
  image.gameObject().AddComponent<PositionAsUV1>();
  Frames(1);
  const auto& v = image.canvasRenderer().vertices();
  ASSERT_EQ(v.size(), 12u);  // the quad as a triangle list, under its shadow
  EXPECT_EQ(lift.seen, 12);  // the lift came after the shadow
  // The shadow is drawn first, moved and dark; the graphic follows on top; both lifted.
  EXPECT_EQ(v[0].position, Vector3(0 + 5, 0 - 5 + 1000, 0));
  EXPECT_EQ(v[0].color, Color32(0, 0, 0, 127));
  EXPECT_EQ(v[6].position, Vector3(0, 0 + 1000, 0));
  EXPECT_EQ(v[6].color, Color32(255, 255, 255, 255));
  EXPECT_EQ(image.canvasRenderer().indexCount(), 12);

  image.gameObject().AddComponent<Outline>();
  lift.SetEnabled(false);
  Frames(1);
  // The outline adds four copies to the 12 vertices it receives: 12 * 5 = 60.
  EXPECT_EQ(image.canvasRenderer().vertices().size(), 12u * 5);
  // The quad spans only 0 to 50 in height, so a value below 500 shows that the disabled lift was
  // skipped.
  EXPECT_EQ(image.canvasRenderer().vertices()[0].position.y < 500, true);
}

TEST_F(MeshEffectTest, TheScalerFollowsTheScreenAgainstItsReference) {
  auto& scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  struct Case {
    CanvasScaler::ScreenMatchMode mode;
    Vector2 reference;
    float match, scale;
  };
  // The screen is 1080 x 1920. Against 1080 x 960 the width ratio is 1 and the height ratio 2;
  // match 0 takes the first and match 1 the second. Against 1080 x 1080 Expand takes the smaller
  // ratio and Shrink the larger.
  const Case cases[] = {
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, {540, 960}, 0.5f, 2},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, {1080, 960}, 1, 2},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, {1080, 960}, 0, 1},
      {CanvasScaler::ScreenMatchMode::Expand, {1080, 1080}, 0, 1},
      {CanvasScaler::ScreenMatchMode::Shrink, {1080, 1080}, 0, 1920.0f / 1080},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    scaler.screenMatchMode = c.mode;
    scaler.referenceResolution = c.reference;
    scaler.matchWidthOrHeight = c.match;
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    // The canvas keeps covering the screen, in fewer units.
    auto& rt = static_cast<RectTransform&>(canvas->transform());
    EXPECT_NEAR(rt.rect().width * c.scale, 1080, 0.01f);
    // World corners include the canvas's scale: at factor 2 the canvas is 960 units high, yet its
    // top stays at 1920.
    EXPECT_NEAR(rt.GetWorldCorners()[2].y, 1920, 0.01f);
  }
}

}  // namespace
