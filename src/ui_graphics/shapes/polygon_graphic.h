#pragma once
// A regular polygon, or a polygon ring, whose corners can each be pulled in or pushed out and which can be turned.
// It takes the shorter side of its rect as its size, once a frame.
#include <memory>
#include <vector>

#include "ui_graphics/primitive_graphic_base.h"

namespace ui_graphics {

/// A factor on the radius for each corner, shared with whoever handed it over.
using DistanceArray = std::shared_ptr<std::vector<float>>;

class PolygonGraphic : public PrimitiveGraphicBase {
 public:
  static void Describe(engine::TypeInfo<PolygonGraphic>& type);

  /// `sides` corners, all on the circle, unturned.
  void DrawPolygon(int sides);
  /// `sides` corners at the factors `distances` (kept, not copied), unturned.
  void DrawPolygon(int sides, DistanceArray distances);
  void DrawPolygon(int sides, DistanceArray distances, float rotation);

  int sides() const { return sides_; }
  float rotation() const { return rotation_; }
  /// The shorter side of the rect, as of the last frame; 0 until the first.
  float size() const { return size_; }
  const DistanceArray& verticesDistances() const { return verticesDistances_; }

  /// Takes the shorter side of the rect as the size and holds the ring's width to half of it (marking nothing).
  void Update() override;

 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

 private:
  std::vector<float> distanceList() const;
  void SetDistanceList(std::vector<float> distances);

  bool fill_ = true;
  float thickness_ = 5;  ///< Ring width, held to half the size each frame.
  int sides_ = 3;        ///< Below 1 the polygon draws nothing.
  float rotation_ = 0;   ///< Degrees, counter-clockwise.
  /// One factor a corner and a last entry that repeats the first; an array of another length is replaced by
  /// factors of 1 at the next rebuild.
  DistanceArray verticesDistances_ = std::make_shared<std::vector<float>>(3, 0.0f);
  float size_ = 0;
};

}  // namespace ui_graphics
