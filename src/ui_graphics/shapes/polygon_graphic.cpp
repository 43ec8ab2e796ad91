/*
 * Builds a polygon as a fan of quads, one for each spoke, from a shared array of corner factors.
 * The DrawPolygon overloads store their values and mark the graphic dirty; the geometry itself is
 * made in OnPopulateMesh. That step relies on the size and the clamped thickness that Update last
 * took from the rect. It also repairs or completes the factor array, so the array can change
 * during a rebuild.
 */
#include "ui_graphics/shapes/polygon_graphic.h"

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"
#include "ui_graphics/shapes/fan_quad.h"

namespace ui_graphics {

namespace Mathf = engine::Mathf;
using engine::Vector2;

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
// In the corner order of FanQuad::Next: previous outer, new outer, new inner, previous inner. Each
// slice therefore spans the whole texture.
constexpr std::array<Vector2, 4> kSliceUvs{Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)};
}  // namespace

void PolygonGraphic::Describe(engine::TypeInfo<PolygonGraphic>& type) {
  type.Base<PrimitiveGraphicBase>()
      .Field("fill", &PolygonGraphic::fill_)
      .Field("thickness", &PolygonGraphic::thickness_)
      .Field("sides", &PolygonGraphic::sides_)
      .Field("rotation", &PolygonGraphic::rotation_)
      .Property("verticesDistances", &PolygonGraphic::distanceList, &PolygonGraphic::SetDistanceList)
      .Field("size", &PolygonGraphic::size_);
}

std::vector<float> PolygonGraphic::distanceList() const {
  return verticesDistances_ ? *verticesDistances_ : std::vector<float>();
}

// Puts the values in a new array, so an array handed to DrawPolygon is no longer shared. The
// length is not checked until the mesh is built.
void PolygonGraphic::SetDistanceList(std::vector<float> distances) {
  verticesDistances_ = std::make_shared<std::vector<float>>(std::move(distances));
}

void PolygonGraphic::DrawPolygon(int sides) {
  sides_ = sides;
  auto distances = std::make_shared<std::vector<float>>(static_cast<size_t>(Mathf::Max(sides, 0)) + 1, 1.0f);
  // Only a placeholder: the rebuild overwrites the closing entry with the first factor.
  distances->back() = 0;
  verticesDistances_ = std::move(distances);
  rotation_ = 0;
  SetAllDirty();
}

void PolygonGraphic::DrawPolygon(int sides, DistanceArray distances) { DrawPolygon(sides, std::move(distances), 0); }

void PolygonGraphic::DrawPolygon(int sides, DistanceArray distances, float rotation) {
  verticesDistances_ = std::move(distances);
  sides_ = sides;
  rotation_ = rotation;
  SetAllDirty();
}

void PolygonGraphic::Update() {
  const engine::Rect rect = rectTransform().rect();
  size_ = rect.width > rect.height ? rect.height : rect.width;
  thickness_ = Mathf::Clamp(thickness_, 0.0f, size_ / 2);
}

void PolygonGraphic::OnPopulateMesh(engine::ui::VertexHelper& vh) {
  vh.Clear();
  // There is one quad more than there are sides, so 3 sides need 16 vertices. The sum is done in
  // 64 bits so that a huge side count cannot overflow before the limit is tested.
  if (sides_ < 1 || !FitsOneMesh((static_cast<int64_t>(sides_) + 1) * 4)) return;
  const auto count = static_cast<size_t>(sides_) + 1;
  // A missing array, or one of the wrong length, becomes corners on the circle.
  if (!verticesDistances_ || verticesDistances_->size() != count) {
    auto repaired = std::make_shared<std::vector<float>>(count, 1.0f);
    repaired->back() = 0;
    verticesDistances_ = std::move(repaired);
  }
  std::vector<float>& distances = *verticesDistances_;
  // The last spoke lies a full turn after the first, so both need the same factor for the outline
  // to close. This writes into the shared array, where its other holders see it.
  distances[static_cast<size_t>(sides_)] = distances[0];

  const float px = rectTransform().pivot().x;
  FanQuad fan(0, 0, fill_);
  const float step = 360 / static_cast<float>(sides_);
  // The first pass only sets the starting spoke: its quad lies along a single line from the centre
  // and has no area.
  for (int i = 0; i <= sides_; ++i) {
    const float d = distances[static_cast<size_t>(i)];
    // The distance is negative for a positive pivot, so a corner lies opposite its angle. With
    // pivot 0.5, size 100 and factor 1 it is -50, and a thickness of 5 puts the inner end at -45,
    // nearer the centre.
    const float outer = -px * size_ * d;
    fan.SetRadii(outer, thickness_ + outer);
    const float angle = (step * static_cast<float>(i) + rotation_) * kDegreesToRadians;
    vh.AddUIVertexQuad(SetVbo(fan.Next(std::cos(angle), std::sin(angle)), kSliceUvs));
  }
}

}  // namespace ui_graphics
