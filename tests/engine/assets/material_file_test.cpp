// Shaders found by name, materials' texture placement and integers, materials read from .material files, and
// objects given as the argument of a call set up in data.
#include "engine/assets/asset_fixture.h"
#include "engine/assets/resources.h"
#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "support/log_guard.h"

using namespace engine;
using namespace fallwise::testing;

namespace {

class MaterialFileTest : public AssetTest {
 protected:
  // The engine's types are added on top of what the base fixture sets up, so the base version has
  // to be called as well.
  void SetUp() override {
    AssetTest::SetUp();
    RegisterEngineTypes();
  }
};

/// Remembers the transform its method was handed.
class ArgumentCatcher final : public Behaviour {
 public:
  static void Describe(TypeInfo<ArgumentCatcher>& type) {
    // The prefab files below reach the event and the method through these two names, so a rename
    // here must be made in their JSON too.
    type.Field("fired", &ArgumentCatcher::fired).Method("Catch", &ArgumentCatcher::Catch);
  }
  void Catch(Transform* transform) {
    caught = transform;
    // Counts calls that hand over null as well, which lets a test tell "called with null" from
    // "not called".
    ++calls;
  }
  Event<> fired;
  Transform* caught = nullptr;
  int calls = 0;
};

}  // namespace

TEST(ShaderRegistryTest, FindsBuiltInsAndRegisteredShadersByName) {
  EXPECT_EQ(Shader::Find("Sprite"), Shader::Sprite());
  EXPECT_EQ(Shader::Find("Solid colour"), Shader::SolidColor());
  EXPECT_EQ(Shader::Find("No such shader"), nullptr);
  auto first = std::make_shared<Shader>("Test/Registry", "void main() {}", "void main() {}");
  Shader::Register(first);
  EXPECT_EQ(Shader::Find("Test/Registry"), first);
  // Both shaders have the same name and sources, so the comparison of pointers is what shows which
  // of the two Find returns.
  auto second = std::make_shared<Shader>("Test/Registry", "void main() {}", "void main() {}");
  Shader::Register(second);  // a later one of the same name takes over
  EXPECT_EQ(Shader::Find("Test/Registry"), second);
}

TEST(MaterialTest, TexturePlacementIntegersAndShaderDefaults) {
  Material material;
  EXPECT_EQ(material.GetTextureScale("maskTex"), Vector2(1, 1));
  EXPECT_EQ(material.GetTextureOffset("maskTex"), Vector2(0, 0));
  // The offset is set first, while no scale has been given, so the scale set next has to fill in
  // its own half without clearing this one.
  material.SetTextureOffset("maskTex", {0.5f, 0.25f});
  material.SetTextureScale("maskTex", {0.005f, 0.01f});  // keeps the offset
  // Placement is kept as one vector named after the texture plus "ScaleOffset": x and y hold the
  // scale, z and w the offset. Here that gives (0.005, 0.01, 0.5, 0.25).
  EXPECT_EQ(material.GetVector("maskTexScaleOffset"), Vector4(0.005f, 0.01f, 0.5f, 0.25f));
  material.SetTextureOffset("maskTex", {-1, 2});  // keeps the scale
  EXPECT_EQ(material.GetTextureScale("maskTex"), Vector2(0.005f, 0.01f));
  EXPECT_EQ(material.GetTextureOffset("maskTex"), Vector2(-1, 2));

  material.SetInt("flag", 1);
  EXPECT_EQ(material.GetInt("flag"), 1);
  // An integer can be read back as a float as well: 1 becomes 1.0.
  EXPECT_EQ(material.GetFloat("flag"), 1.0f);

  // A property counts as there when the material sets it or its shader gives it a default.
  auto shader = std::make_shared<Shader>("Test/Defaults", "void main() {}", "void main() {}");
  // The default is a null texture on purpose: HasProperty asks whether the name has an entry, not
  // whether a texture is behind it.
  shader->defaults.SetTexture("mainTex", nullptr);
  Material withDefaults(shader);
  EXPECT_TRUE(withDefaults.HasProperty("mainTex"));
  EXPECT_FALSE(withDefaults.HasProperty("other"));
  EXPECT_FALSE(Material().HasProperty("mainTex"));
}

TEST_F(MaterialFileTest, MaterialFilesNameAShaderAndSetItsUniforms) {
  // Registered before the load, because the material file refers to its shader by name alone.
  Shader::Register(std::make_shared<Shader>("Test/Glow", "void main() {}", "void main() {}"));
  TempContent content;
  content.Write(
      "resources/art/dot.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="#fff"/></svg>)");
  // The texture is given as a key under resources/ without its extension, in the same form that
  // Resources::Load takes.
  content.Write("resources/art/glow.material",
                R"({"shader": "Test/Glow", "textures": {"mainTex": "art/dot"}, "floats": {"strength": 2.5},
                    "colors": {"tint": "#ff8000"}})");
  content.Write("resources/art/unknown.material", R"({"shader": "Test/Nothing"})");
  content.Write("resources/art/typo.material", R"({"shader": "Test/Glow", "flaots": {"a": 1}})");
  UseContent(content.root());

  auto* material = Resources::Load<Material>("art/glow");
  // ASSERT rather than EXPECT, since the lines below dereference the pointer.
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->shader, Shader::Find("Test/Glow"));
  EXPECT_EQ(material->GetFloat("strength"), 2.5f);
  // In "#ff8000" red ff is 255, so 1; green 80 is 128, so 128/255; blue is 0. Alpha is not written
  // and comes out as 1.
  EXPECT_EQ(material->color(), Color(1, 128 / 255.0f, 0, 1));
  ASSERT_NE(material->mainTexture(), nullptr);
  // The material and a direct load share one texture object, so the pointers are equal.
  EXPECT_EQ(material->mainTexture().get(), Resources::Load<Texture2D>("art/dot"));

  {
    ExpectLog missing("there is no shader called 'Test/Nothing'");
    // Without its shader the material does not load at all and the result is null, unlike the
    // misspelt setting below.
    EXPECT_EQ(Resources::Load<Material>("art/unknown"), nullptr);
  }
  ExpectLog typo("unknown material setting 'flaots'");
  // A setting nobody knows is reported, but the material is still returned.
  EXPECT_NE(Resources::Load<Material>("art/typo"), nullptr);
}

TEST_F(MaterialFileTest, ACallCanBeGivenAnObjectOfTheSceneAsItsArgument) {
  RegisterTypes<ArgumentCatcher>();
  TempContent content;
  // The target "." is the object that holds the component, and "Hinge" is its child. Catch takes a
  // Transform, so the object named in the file has to be turned into its transform for the call.
  content.Write("resources/parts/catcher.json", R"({"name": "Catcher",
    "components": {"ArgumentCatcher": {"fired": [{"target": ".", "method": "Catch", "argument": {"object": "Hinge"}}]}},
    "children": [{"name": "Hinge"}]})");
  content.Write("resources/parts/bad.json", R"({"name": "Bad",
    "components": {"ArgumentCatcher": {"fired": [{"target": ".", "method": "Catch", "argument": {"thing": 1}}]}}})");
  UseContent(content.root());
  World::Get().SetActiveScene(World::Get().CreateScene("Test"));

  auto* prefab = Resources::Load<GameObject>("parts/catcher");
  ASSERT_NE(prefab, nullptr);
  // The copy's call hands over the copy's own child, as the transform the method asks for.
  GameObject& copy = Instantiate(*prefab);
  auto* catcher = copy.GetComponent<ArgumentCatcher>();
  catcher->fired.Invoke();
  ASSERT_NE(catcher->caught, nullptr);
  // Comparing with the copy's child proves that the argument was remapped; the prefab's own Hinge
  // would be a different pointer.
  EXPECT_EQ(catcher->caught, &copy.transform().GetChild(0));

  // Once the object is gone the method gets null, not a dead object.
  DestroyImmediate(&copy.transform().GetChild(0).gameObject());
  catcher->fired.Invoke();
  EXPECT_EQ(catcher->caught, nullptr);
  // Two calls in all: the second one did reach the method with null and was not dropped.
  EXPECT_EQ(catcher->calls, 2);

  // The argument in bad.json has the key "thing" where "object" is wanted. The test checks the
  // message and leaves the result of the load open.
  ExpectLog bad("an object argument is written {\"object\": path}");
  Resources::Load<GameObject>("parts/bad");
}
