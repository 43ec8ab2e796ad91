#pragma once
// A line through points, as a strip of quads that faces the camera, with mitred joins.
#include <vector>

#include "engine/graphics/renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
 public:
  /// Joins sharper than this are mitred no longer than this many half widths.
  static constexpr float kMiterLimit = 2;

  static void Describe(TypeInfo<LineRenderer>& type);

  std::vector<Vector3> positions;
  bool useWorldSpace = true;  ///< Positions are world points; otherwise local to the object's pose.
  bool loop = false;          ///< Joins the last point back to the first.
  float startWidth = 0.1f;    ///< World units; the width changes evenly along the line's length.
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();

  int positionCount() const { return static_cast<int>(positions.size()); }
  /// Throws IndexOutOfRangeError for an index past the positions.
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 position);
  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color color) { startColor = endColor = color; }

  std::optional<Bounds> DrawBounds(const Matrix4x4& localToWorld) const override;
  void Draw(const RenderContext& context) override;

 private:
  /// The points in world space.
  void WorldPoints(const Matrix4x4& localToWorld, std::vector<Vector3>& out) const;

  std::vector<Vector3> points_;
  std::vector<Vertex2D> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
