// Lit meshes under a perspective camera: shading by the ambient and directional lights, the depth test, the
// built-in shapes and their files, and gizmo lines over the scene.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/asset_loaders.h"
#include "engine/engine_types.h"
#include "engine/graphics/gizmos.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "engine/graphics/scene_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using fallwise::testing::Near;

namespace {

class LitMeshTest : public fallwise::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
  }
  void TearDown() override {
    SceneTest::TearDown();
    RenderSettings::SetAmbientLight(Color(0.35f, 0.37f, 0.42f, 1));
    Gizmos::SetShown(false);
  }

  Camera& PerspectiveCamera() {
    Camera& camera = MakeCamera({0, 0, -10});
    camera.orthographic = false;
    return camera;
  }
  MeshRenderer& AddCube(Vector3 position, float size, bool lit = true, Color32 color = {255, 255, 255, 255}) {
    GameObject& object = GameObject::Create("Cube");
    object.transform().SetPosition(position);
    object.transform().SetLocalScale({size, size, size});
    auto mesh = Mesh::Primitive(PrimitiveType::Cube);  // each cube its own colour
    mesh->colors.assign(mesh->vertices.size(), color);
    object.AddComponent<MeshFilter>().mesh = mesh.get();
    meshes.push_back(std::move(mesh));
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.lit = lit;
    return renderer;
  }
  Light& AddSun(Vector3 towards, Color color, float intensity) {
    GameObject& object = GameObject::Create("Sun");
    object.transform().SetRotation(Quaternion::LookRotation(towards));
    Light& light = object.AddComponent<Light>();
    light.type = LightType::Directional;
    light.color = color;
    light.intensity = intensity;
    return light;
  }

  std::vector<std::unique_ptr<Mesh>> meshes;
};

class Marker : public Behaviour {
 public:
  int asked = 0;
  void OnDrawGizmos() override {
    ++asked;
    Gizmos::SetColor(Color(0, 1, 0, 1));
    Gizmos::DrawLine({-5, 0, 0}, {5, 0, 0});
  }
};

// A face turned to the sun gets ambient plus the sun's colour × intensity × the cosine between them; a face turned
// away gets the ambient alone. A directional light draws nothing of its own.
TEST_F(LitMeshTest, FacesAreShadedByTheAmbientAndDirectionalLights) {
  Camera& camera = PerspectiveCamera();
  AddCube({0, 0, 0}, 2);
  Light& sun = AddSun({0, 0, 1}, Color(1, 0.5f, 0.25f, 1), 0.6f);  // shining straight on the front face
  Image frame = Frame();
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0, 0, -1}), Color32(204, 127, 89, 255), 3));  // 0.2 + 0.6 × colour
  EXPECT_EQ(stats().renderers, 1);

  sun.transform().SetRotation(Quaternion::LookRotation(Vector3(0, -1, 1).normalized()));  // 45 degrees
  frame = Frame();
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0, 0, -1}), Color32(159, 105, 78, 255), 3));

  sun.transform().SetRotation(Quaternion::LookRotation({-1, 0, 0}));  // along the face
  frame = Frame();
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0, 0, -1}), Color32(51, 51, 51, 255), 2));
  sun.SetEnabled(false);
  sun.transform().SetRotation(Quaternion::LookRotation({0, 0, 1}));
  frame = Frame();
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0, 0, -1}), Color32(51, 51, 51, 255), 2));
}

// Lit meshes hide what lies behind them whatever order they are drawn in; unlit ones are painted in sort order.
TEST_F(LitMeshTest, LitMeshesTestDepth) {
  Camera& camera = PerspectiveCamera();
  RenderSettings::SetAmbientLight(Color::white());
  MeshRenderer& near = AddCube({0, 0, 0}, 1, true, fallwise::testing::kRed);
  MeshRenderer& far = AddCube({0, 0, 4}, 4, true, fallwise::testing::kGreen);
  far.sortingOrder = 1;  // drawn after the near one
  Image frame = Frame();
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0, 0, -0.5f}), fallwise::testing::kRed));
  EXPECT_TRUE(Near(AtWorld(frame, camera, {1.5f, 0, 2}), fallwise::testing::kGreen));

  near.lit = far.lit = false;
  frame = Frame();
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0, 0, -0.5f}), fallwise::testing::kGreen));
}

// Gizmo lines are asked for and drawn only while gizmos are shown, over the scene, in their colour.
TEST_F(LitMeshTest, GizmosDrawOnlyWhileShown) {
  Camera& camera = PerspectiveCamera();
  RenderSettings::SetAmbientLight(Color::white());
  AddCube({0, 0, 0}, 2, true, fallwise::testing::kRed);
  auto& marker = GameObject::Create("Marker").AddComponent<Marker>();
  Image frame = Frame();
  EXPECT_EQ(marker.asked, 0);
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0, 0, -1}), fallwise::testing::kRed));

  Gizmos::SetShown(true);
  frame = Frame();
  EXPECT_EQ(marker.asked, 1);
  ASSERT_EQ(Gizmos::lines().size(), 1u);
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0, 0, 0}), fallwise::testing::kGreen));
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0, 0.5f, -1}), fallwise::testing::kRed));
  Gizmos::DrawWireSphere({0, 0, 0}, 1);
  EXPECT_EQ(Gizmos::lines().size(), 1u + 3 * Gizmos::kSphereSegments);

  Gizmos::SetShown(false);
  frame = Frame();
  EXPECT_EQ(marker.asked, 1);
  EXPECT_TRUE(Near(AtWorld(frame, camera, {0, 0, 0}), fallwise::testing::kRed));
}

// The built-in shapes: outward normals of unit length, and the mesh file that names them.
TEST(MeshPrimitiveTest, ShapesHaveOutwardNormalsAndLoadFromFiles) {
  for (PrimitiveType type : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Plane}) {
    SCOPED_TRACE(static_cast<int>(type));
    std::unique_ptr<Mesh> mesh = Mesh::Primitive(type);
    ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
    ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
    EXPECT_EQ(mesh->triangles.size() % 3, 0u);
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
      EXPECT_NEAR(mesh->normals[i].magnitude(), 1, 1e-5f);
      if (type != PrimitiveType::Plane) {
        EXPECT_GT(Vector3::Dot(mesh->normals[i], mesh->vertices[i]), 0.2f);
      }
    }
    EXPECT_TRUE(mesh->bounds().size() == (type == PrimitiveType::Plane ? Vector3(1, 0, 1) : Vector3(1, 1, 1)));
    // Normals found from the triangles agree with the given ones on the flat-faced shapes.
    if (type != PrimitiveType::Sphere) {
      std::unique_ptr<Mesh> found = Mesh::Primitive(type);
      found->RecalculateNormals();
      for (size_t i = 0; i < mesh->vertices.size(); ++i)
        EXPECT_NEAR(std::fabs(Vector3::Dot(found->normals[i], mesh->normals[i])), 1, 1e-5f);
    }
  }
  EXPECT_EQ(Mesh::Primitive(PrimitiveType::Cube)->vertices.size(), 24u);

  RegisterEngineTypes();
  const AssetLoaders::Loader* loader = AssetLoaders::Find(typeid(Mesh), ".mesh");
  ASSERT_NE(loader, nullptr);
  AssetFile good{.path = "shapes/ball.mesh", .bytes = R"({"primitive": "sphere"})"};
  auto loaded = loader->load(good);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(dynamic_cast<Mesh*>(loaded[0].get())->vertices.size(),
            Mesh::Primitive(PrimitiveType::Sphere)->vertices.size());
  AssetFile bad{.path = "shapes/cone.mesh", .bytes = R"({"primitive": "cone"})"};
  EXPECT_TRUE(loader->load(bad).empty());
  EXPECT_NE(bad.error.find("cube, sphere or plane"), std::string::npos);
}

}  // namespace
