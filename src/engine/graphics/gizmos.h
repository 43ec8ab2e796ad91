#pragma once
// Lines that show what code knows (a route, a target, a probe) drawn over the scene. While gizmos are shown, every
// frame asks each active behaviour for them (OnDrawGizmos) and every camera draws them over what it drew, a few
// pixels wide, whatever their distance. While they are not shown, nothing is asked and the calls draw nothing.
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace engine {

class Camera;
class GraphicsDevice;
class SpriteBatch;

class Gizmos {
 public:
  struct Line {
    Vector3 from, to;
    Color color;
  };
  /// Segments in each of the three circles of a wire sphere.
  static constexpr int kSphereSegments = 32;

  static bool shown();
  static void SetShown(bool shown);

  /// The colour of the lines drawn from now on; white at the start of each behaviour's turn.
  static Color color();
  static void SetColor(Color color);
  static void DrawLine(Vector3 from, Vector3 to);
  /// Three circles about the centre, one across each pair of axes.
  static void DrawWireSphere(Vector3 center, float radius);

  /// Forgets the lines and asks every active behaviour for its gizmos afresh; the scene pass calls it.
  static void Collect();
  /// The lines given since the last Collect.
  static const std::vector<Line>& lines();
  /// Appends the lines as seen by `camera` to `batch`, in the design screen's pixels: the batch is to be drawn
  /// with a view-projection that maps the camera's pixel rect.
  static void AddLines(const Camera& camera, SpriteBatch& batch);
};

}  // namespace engine
