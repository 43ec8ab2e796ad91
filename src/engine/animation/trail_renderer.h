#pragma once
// A ribbon behind a moving object: it notes where the object is drawn each frame (once it has moved at least
// minVertexDistance), lets each point go after `time` seconds of game time, and draws a strip through the points
// that faces the camera. Along the strip, 0 is the object and 1 the end of the tail: the width curve and the colour
// gradient are read by each point's age over `time`, so a point fades as it ages and the tail shrinks smoothly.
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/animation/gradient.h"
#include "engine/graphics/renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
 public:
  static void Describe(TypeInfo<TrailRenderer>& type);

  float time = 5;                  ///< Seconds a point lasts.
  float minVertexDistance = 0.1f;  ///< World units the object moves before a new point.
  float widthMultiplier = 1;       ///< World units; times the width curve.
  AnimationCurve widthCurve = AnimationCurve::Constant(0, 1, 1);
  Gradient colorGradient;
  bool emitting = true;       ///< While false no new points are added; the old ones still fade.
  bool autodestruct = false;  ///< Destroys the object once its last point has gone.

  /// The points still alive, oldest first (the object's own position is not one of them).
  int positionCount() const;
  /// Throws IndexOutOfRangeError past the points.
  Vector3 GetPosition(int index) const;
  /// Adds a point now, wherever the object is.
  void AddPosition(Vector3 position);
  void Clear();

  std::optional<Bounds> DrawBounds(const Matrix4x4& localToWorld) const override;
  void Draw(const RenderContext& context) override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Notes where every enabled trail is drawn: the animation phase of the frame.
  static void StepAll();

 private:
  struct Point {
    Vector3 position;
    double born;  ///< Game time.
  };
  /// Drops the points that expired (keeping the last one, from which the tail's end is placed) and adds the
  /// object's position when it has moved far enough.
  void Step();
  size_t FirstAlive(double now) const;
  /// The strip's points from the tail's end to the object, each with its 0..1 along the trail.
  void Strip(Vector3 head, double now, std::vector<Vector3>& points, std::vector<float>& ages) const;

  std::vector<Point> points_;
  bool hadPoints_ = false;
  std::vector<Vector3> stripPoints_;
  std::vector<float> stripAges_;
  std::vector<Vertex2D> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
