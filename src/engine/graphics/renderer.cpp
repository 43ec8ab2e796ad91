/*
 * Holds what all renderers share: the place in sorting order, the pose to draw at and the world
 * box. The sorting layer is kept by name, and its place is cached against the version of the layer
 * table. A single pose provider serves every renderer and can override a transform's own matrix in
 * drawMatrix.
 */
#include "engine/graphics/renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/graphics/scene_renderer.h"
#include "engine/graphics/sorting_layer.h"
#include "engine/graphics/sprite_batch.h"

namespace engine {

namespace {
Renderer::PoseProvider& Provider() {
  static Renderer::PoseProvider provider;
  return provider;
}
}  // namespace

void RenderContext::AddQuad(const std::array<Vector3, 4>& local, const std::array<Vector2, 4>& uv, Color32 color,
                            const DrawState& drawState) const {
  std::array<Vertex2D, 4> corners;
  for (size_t i = 0; i < 4; ++i) corners[i] = {localToWorld.MultiplyPoint3x4(local[i]), uv[i], color};
  batch.AddQuad(corners, drawState);
}

void Renderer::Describe(TypeInfo<Renderer>& type) {
  type.Field("sortingLayerName", &Renderer::sortingLayerName_)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("material", &Renderer::material);
}

int Renderer::sortingLayerID() const {
  int id = SortingLayer::NameToID(sortingLayerName_);
  return id >= 0 ? id : SortingLayer::kDefaultID;
}

void Renderer::SetSortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  // Makes the next sortingLayerValue look up the new name. This relies on the table's version
  // never being 0.
  layerVersion_ = 0;
}

int Renderer::sortingLayerValue() const {
  if (layerVersion_ != SortingLayer::version()) {
    // Recorded before the lookup, and the fallback is cached too, so an unknown name warns once
    // for each table version rather than at every call.
    layerVersion_ = SortingLayer::version();
    layerValue_ = SortingLayer::GetLayerValueFromName(sortingLayerName_);
    if (layerValue_ < 0) {
      Debug::LogWarning(fmt::format("There is no sorting layer '{}'; it is drawn on 'Default'. Add the layer to the "
                                    "project's sorting layers or fix the name",
                                    sortingLayerName_),
                        DebugPath());
      layerValue_ = SortingLayer::GetLayerValueFromID(SortingLayer::kDefaultID);
    }
  }
  return layerValue_;
}

Bounds Renderer::bounds() const {
  // Uses the transform's own matrix, not drawMatrix, so the box can differ from the one drawn
  // while a pose provider is active.
  auto box = DrawBounds(transform().localToWorldMatrix());
  return box ? *box : Bounds(transform().position(), Vector3::zero());
}

bool Renderer::isVisible() const {
  // Both frame numbers start at -1, so without the check for >= 0 a renderer never drawn would
  // count as visible before the first frame.
  return isActiveAndEnabled() && drawnFrame_ >= 0 && drawnFrame_ == SceneRenderer::lastDrawnFrame();
}

void Renderer::SetPoseProvider(PoseProvider provider) { Provider() = std::move(provider); }

Matrix4x4 Renderer::drawMatrix() const {
  const PoseProvider& provider = Provider();
  if (provider) {
    Matrix4x4 pose;
    // When the provider returns false, whatever it wrote to `pose` is dropped.
    if (provider(transform(), pose)) return pose;
  }
  return transform().localToWorldMatrix();
}

Bounds Renderer::TransformBounds(const Matrix4x4& m, Vector3 mn, Vector3 mx) {
  // The centre moves with the matrix; each world half extent gathers the local ones by the matrix's absolute
  // entries, which bounds the transformed box exactly for an affine matrix.
  Vector3 c = (mn + mx) * 0.5f, e = (mx - mn) * 0.5f;
  Vector3 centre, extents;
  for (int row = 0; row < 3; ++row) {
    centre[row] = m(row, 0) * c.x + m(row, 1) * c.y + m(row, 2) * c.z + m(row, 3);
    // Absolute values keep a turned box from shrinking or going negative: a quarter turn about z
    // has the first row (0, -1, 0), so local half extents (2, 1, 0) give a world x of 1, and y
    // becomes 2.
    extents[row] = Mathf::Abs(m(row, 0)) * e.x + Mathf::Abs(m(row, 1)) * e.y + Mathf::Abs(m(row, 2)) * e.z;
  }
  Bounds box;
  box.center = centre;
  box.extents = extents;
  return box;
}

}  // namespace engine
