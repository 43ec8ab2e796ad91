/*
 * Colours a graphic's mesh from a gradient, according to where each vertex lies in the mesh's
 * bounding box. ModifyMesh measures the box, and for the ellipse and the radial fan first replaces
 * the mesh with triangles round a centre vertex. Paint then recolours the vertices through a
 * function that maps a position to a place on the gradient. The setters store their value and mark
 * the graphic's vertices dirty.
 */
#include "ui_graphics/gradients/gradient_mesh_effect.h"

#include <cmath>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/vertex_helper.h"

namespace ui_graphics {

using engine::Color;
using engine::Vector3;
using engine::ui::UIVertex;
using engine::ui::VertexHelper;

namespace {
constexpr float kDegreesToRadians = 0.017453292f;

/// The box round a stream's positions.
struct Extent {
  // The order of declaration matters: maxX and maxY are initialised from minX and minY, which must
  // be set before them. The stream must not be empty, as its first vertex seeds the box.
  float minX, maxX, minY, maxY;
  explicit Extent(const std::vector<UIVertex>& stream)
      : minX(stream[0].position.x), maxX(minX), minY(stream[0].position.y), maxY(minY) {
    for (const UIVertex& v : stream) {
      minX = std::min(minX, v.position.x);
      maxX = std::max(maxX, v.position.x);
      minY = std::min(minY, v.position.y);
      maxY = std::max(maxY, v.position.y);
    }
  }
};

/// `value` over `size`; a mesh without extent on that axis puts every vertex at the gradient's start.
float Fraction(float value, float size) { return size != 0 ? value / size : 0; }

/// A vertex that the effect adds: the stream's first normal, no tangent, white, no texture coordinates.
UIVertex MadeVertex(Vector3 position, const UIVertex& first) {
  UIVertex v;
  v.position = position;
  v.normal = first.normal;
  v.tangent = engine::Vector4(0, 0, 0, 0);
  // White makes Multiply yield the plain gradient colour at an added vertex.
  v.color = engine::Color32(255, 255, 255, 255);
  return v;
}
}  // namespace

void GradientMeshEffect::Describe(engine::TypeInfo<GradientMeshEffect>& type) {
  type.Field("gradientType", &GradientMeshEffect::gradientType_)
      .Field("blendMode", &GradientMeshEffect::blendMode_)
      .Field("offset", &GradientMeshEffect::offset_)
      .Field("gradient", &GradientMeshEffect::gradient_);
}

void GradientMeshEffect::MarkVertices() {
  engine::ui::Graphic* g = graphic();
  // The setters assign before calling this, so the new value is kept even when this throws.
  if (!g) throw engine::NullReferenceError("the gradient has no graphic on its object");
  g->SetVerticesDirty();
}

void GradientMeshEffect::SetGradientType(GradientMeshType value) {
  gradientType_ = value;
  MarkVertices();
}

void GradientMeshEffect::SetBlendMode(GradientBlend value) {
  blendMode_ = value;
  MarkVertices();
}

void GradientMeshEffect::SetOffset(float value) {
  offset_ = value;
  MarkVertices();
}

void GradientMeshEffect::SetGradient(engine::Gradient value) {
  gradient_ = std::move(value);
  MarkVertices();
}

Color GradientMeshEffect::BlendColor(Color vertexColor, Color gradientColor) const {
  switch (blendMode_) {
    case GradientBlend::Add:
      return vertexColor + gradientColor;
    case GradientBlend::Multiply:
      return vertexColor * gradientColor;
    // Any blend mode besides Add and Multiply replaces the vertex colour, alpha included.
    default:
      return gradientColor;
  }
}

template <class Place>
void GradientMeshEffect::Paint(VertexHelper& vh, Place place) const {
  UIVertex v;
  for (int i = 0; i < vh.currentVertCount(); ++i) {
    vh.PopulateUIVertex(v, i);
    // Subtracting the offset shifts the gradient towards larger places: with an offset of 0.25,
    // the vertex at place 0.5 takes the colour at 0.25.
    v.color = BlendColor(v.color, gradient_.Evaluate(place(v.position) - offset_));
    vh.SetUIVertex(v, i);
  }
}

void GradientMeshEffect::ModifyMesh(VertexHelper& vh) {
  if (!IsActive() || vh.currentVertCount() == 0) return;
  std::vector<UIVertex> stream;
  // The stream is a separate copy of the vertices, so the cases below can clear the helper and
  // still build from it.
  vh.GetUIVertexStream(stream);
  // An unknown type is turned away here, before the mesh is touched.
  if (stream.empty() || static_cast<int>(gradientType_) < 0 || static_cast<int>(gradientType_) > 3) return;
  const Extent e(stream);
  const float width = e.maxX - e.minX, height = e.maxY - e.minY;
  const float z0 = stream[0].position.z;
  const Vector3 centre((e.minX + e.maxX) / 2, (e.minY + e.maxY) / 2, z0);

  switch (gradientType_) {
    case GradientMeshType::Horizontal:
      Paint(vh, [&](Vector3 p) { return Fraction(p.x - e.minX, width); });
      break;
    case GradientMeshType::Vertical:
      Paint(vh, [&](Vector3 p) { return Fraction(p.y - e.minY, height); });
      break;
    case GradientMeshType::Ellipse: {
      vh.Clear();
      for (int k = 0; k < kEllipseRim; ++k) {
        const float a = static_cast<float>(k) * 360 / kEllipseRim * kDegreesToRadians;
        vh.AddVert(MadeVertex(centre + Vector3(width / 2 * std::cos(a), height / 2 * std::sin(a), 0), stream[0]));
      }
      vh.AddVert(MadeVertex(centre, stream[0]));
      // The centre is added after the rim vertices, so its index equals their count. The loop
      // makes all triangles but one, and the call after it joins the last rim vertex to the first.
      constexpr auto hub = static_cast<uint32_t>(kEllipseRim);
      for (uint32_t k = 1; k < hub; ++k) vh.AddTriangle(k - 1, k, hub);
      vh.AddTriangle(0, hub - 1, hub);
      Paint(vh, [&](Vector3 p) {
        const float u = Fraction(p.x - centre.x, width), v = Fraction(p.y - centre.y, height);
        // On the rim u and v are half the cosine and half the sine, so the root is 0.5 and
        // doubling it gives 1; the centre gives 0.
        return 2 * std::sqrt(u * u + v * v);
      });
      break;
    }
    case GradientMeshType::RadialFan: {
      vh.Clear();
      for (const UIVertex& v : stream) vh.AddVert(v);
      // The original vertices keep their stream order as the rim, so n is both their count and the
      // centre's index.
      const auto n = static_cast<uint32_t>(stream.size());
      vh.AddVert(MadeVertex(centre, stream[0]));
      for (uint32_t k = 1; k < n; ++k) vh.AddTriangle(k - 1, k, n);
      vh.AddTriangle(0, n - 1, n);
      // Distance is divided by the height alone, so a wide mesh passes 1: a corner of a 200 by 100
      // box is about 111.8 from the centre and gets 1.118, while the middle of its top edge gets
      // 0.5.
      Paint(vh, [&](Vector3 p) { return Fraction(Vector3::Distance(p, centre), height); });
      break;
    }
  }
}

}  // namespace ui_graphics
