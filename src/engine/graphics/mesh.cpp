/*
 * Builds the cube, sphere and plane in code and derives a mesh's box and normals from its own
 * arrays. Primitive makes an empty mesh, lets one builder append vertices, normals, texture
 * coordinates and indices to it, then measures the box. The arrays are public, so nothing here
 * notices an edit: after changing vertices, a caller has to run RecalculateBounds again for
 * bounds() to be right.
 */
#include "engine/graphics/mesh.h"

#include <array>
#include <numbers>

namespace engine {

namespace {
constexpr int kSphereRings = 16;
constexpr int kSphereSegments = 24;

// `right` and `up` are half edges: with lengths of 0.5 the quad is one unit wide. The four corners
// are its own, never shared with another quad, so each face keeps a single flat normal.
void AddQuad(Mesh& mesh, Vector3 center, Vector3 right, Vector3 up) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  const Vector3 normal = Vector3::Cross(right, up).normalized();
  const std::array<Vector3, 4> corners{center - right - up, center - right + up, center + right + up,
                                       center + right - up};
  const std::array<Vector2, 4> uv{Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
  for (size_t i = 0; i < 4; ++i) {
    mesh.vertices.push_back(corners[i]);
    mesh.uv.push_back(uv[i]);
    mesh.normals.push_back(normal);
  }
  // Indices count from the vertices already there, so quads can be added one after another: the
  // second quad of a cube has first = 4 and appends 4, 5, 6, 6, 7, 4.
  for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) mesh.triangles.push_back(first + i);
}

void BuildCube(Mesh& mesh) {
  const float h = 0.5f;
  // Each face's right and up, so that right × up points out of the cube.
  AddQuad(mesh, {0, 0, -h}, {-h, 0, 0}, {0, h, 0});
  AddQuad(mesh, {0, 0, h}, {h, 0, 0}, {0, h, 0});
  AddQuad(mesh, {-h, 0, 0}, {0, 0, h}, {0, h, 0});
  AddQuad(mesh, {h, 0, 0}, {0, 0, -h}, {0, h, 0});
  AddQuad(mesh, {0, h, 0}, {0, 0, -h}, {-h, 0, 0});
  AddQuad(mesh, {0, -h, 0}, {0, 0, h}, {-h, 0, 0});
}

void BuildSphere(Mesh& mesh) {
  const float pi = std::numbers::pi_v<float>;
  // Both loops run one past the count. The last segment repeats the first one's positions with u =
  // 1 instead of 0, so a texture closes at the seam rather than running backwards across it. That
  // makes 17 rows of 25 vertices, 425 in all, from the bottom pole (v = 0) to the top.
  for (int ring = 0; ring <= kSphereRings; ++ring) {
    const float v = static_cast<float>(ring) / kSphereRings;
    const float polar = v * pi;
    for (int segment = 0; segment <= kSphereSegments; ++segment) {
      const float u = static_cast<float>(segment) / kSphereSegments;
      const float around = u * 2 * pi;
      const Vector3 n(std::sin(polar) * std::cos(around), -std::cos(polar), std::sin(polar) * std::sin(around));
      mesh.vertices.push_back(n * 0.5f);
      mesh.normals.push_back(n);
      mesh.uv.emplace_back(u, v);
    }
  }
  const uint32_t row = kSphereSegments + 1;
  for (uint32_t ring = 0; ring < kSphereRings; ++ring) {
    for (uint32_t segment = 0; segment < kSphereSegments; ++segment) {
      // `a` and `b` are the same segment on neighbouring rings: ring 0, segment 0 gives 0, 25, 1
      // and 1, 25, 26. At the poles a whole row shares one point, so one triangle of each pair
      // there has no area.
      const uint32_t a = ring * row + segment, b = a + row;
      for (uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) mesh.triangles.push_back(i);
    }
  }
}
}  // namespace

std::unique_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
  auto mesh = std::make_unique<Mesh>();
  switch (type) {
    case PrimitiveType::Cube:
      BuildCube(*mesh);
      break;
    case PrimitiveType::Sphere:
      BuildSphere(*mesh);
      break;
    case PrimitiveType::Plane:
      // z is passed as right and x as up because z × x is +y, which makes the normal point up.
      AddQuad(*mesh, Vector3::zero(), {0, 0, 0.5f}, {0.5f, 0, 0});
      break;
  }
  mesh->RecalculateBounds();
  return mesh;
}

bool Mesh::PrimitiveNamed(std::string_view name, PrimitiveType& type) {
  static constexpr std::array<std::pair<std::string_view, PrimitiveType>, 3> kNames{
      {{"cube", PrimitiveType::Cube}, {"sphere", PrimitiveType::Sphere}, {"plane", PrimitiveType::Plane}}};
  for (const auto& [known, value] : kNames) {
    if (known != name) continue;
    // `type` is written only on a match, so a caller's value survives an unknown name. Case
    // counts: "Cube" is not found.
    type = value;
    return true;
  }
  return false;
}

void Mesh::Clear() {
  vertices.clear();
  uv.clear();
  colors.clear();
  normals.clear();
  triangles.clear();
  bounds_ = {};
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = {};
    return;
  }
  // Starts at a real vertex, not at the origin, which would stretch the box of a mesh lying away
  // from it.
  bounds_ = Bounds(vertices[0], Vector3::zero());
  for (const Vector3& v : vertices) bounds_.Encapsulate(v);
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3::zero());
  // Leftover indices that make no full triple are ignored: with 7 indices, t takes 0 and 3 only.
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    // A triangle with an index out of range adds nothing, which keeps the reads and writes below
    // inside the arrays.
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    // Left unnormalised on purpose of the sum: the cross product is twice the triangle's area
    // long, so larger triangles weigh more.
    const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    for (uint32_t i : {a, b, c}) normals[i] = normals[i] + face;
  }
  for (Vector3& n : normals) n = n.normalized();
}

}  // namespace engine
