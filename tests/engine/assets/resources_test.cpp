// Loading by path under resources/, prefab templates, loaders for new asset types, and the
// freeing of unused assets.
#include "engine/assets/resources.h"
#include "engine/assets/asset_fixture.h"
#include "engine/assets/asset_loaders.h"
#include "engine/assets/scene_manager.h"
#include "support/log_guard.h"

using namespace engine;
using namespace fallwise::testing;

namespace {

/// A made-up asset type with its own loader: "W H" in a .size file.
class TestSize final : public Asset {
 public:
  // Both numbers are filled in by the loader registered in the test below.
  int width = 0;
  int height = 0;
};

class ResourcesTest : public AssetTest {};

}  // namespace

TEST_F(ResourcesTest, PrefabsLoadAsDormantTemplatesThatInstantiate) {
  GameObject* prefab = Resources::Load<GameObject>("parts/trapdoor");
  ASSERT_NE(prefab, nullptr);
  EXPECT_EQ(Resources::Load<GameObject>("parts/trapdoor"), prefab);  // cached
  // Templates live in a scene of their own, so a loaded prefab is not among the objects of the
  // active scene.
  EXPECT_EQ(prefab->scene(), &World::Get().templateScene());
  EXPECT_FALSE(prefab->activeInHierarchy());
  EXPECT_TRUE(Journal().empty());  // nothing in a template wakes

  World::Get().SetActiveScene(World::Get().CreateScene("Test"));
  GameObject& copy = Instantiate(*prefab, Vector3(2, 0, 0), Quaternion::identity());
  EXPECT_EQ(copy.name(), "Trapdoor(Clone)");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Trapdoor(Clone).Awake target=Pin roots=1"}));
  auto* door = copy.GetComponent<TestDoor>();
  // References inside the prefab have to lead to the copy's own flap, pin and door, not to those
  // of the template.
  EXPECT_EQ(door->flap.Get(), copy.transform().Find("Flap"));
  EXPECT_EQ(door->target.Get(), &copy.transform().Find("Flap/Pin")->gameObject());
  EXPECT_EQ(copy.transform().Find("Flap")->gameObject().GetComponent<TestHinge>()->door.Get(), door);
}

TEST_F(ResourcesTest, TextFoldersAndLoadersForNewTypes) {
  EXPECT_EQ(Resources::Load<TextAsset>("texts/note")->text(), "a note");
  // A missing file counts as an ordinary answer, whereas a file that its loader rejects is
  // reported, as sizes/bad is below.
  EXPECT_EQ(Resources::Load<TextAsset>("texts/none"), nullptr);  // missing: null, no message
  auto all = Resources::LoadAll<TextAsset>("notes");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2]->text(), "nested");

  TempContent content;
  content.Write("resources/sizes/door.size", "3 4");
  content.Write("resources/sizes/bad.size", "three");
  UseContent(content.root());
  // A loader hands over ownership of the new asset. To fail, it sets file.error and returns null;
  // the message then appears with the file's path in front.
  AssetLoaders::Register<TestSize>({".size"}, [](AssetFile& file) -> std::unique_ptr<TestSize> {
    auto size = std::make_unique<TestSize>();
    // Copied into a string because sscanf needs text that ends in a null character.
    std::string text(file.bytes);
    // sscanf returns how many values it converted: 2 for "3 4", 0 for "three".
    if (std::sscanf(text.c_str(), "%d %d", &size->width, &size->height) != 2) {
      file.error = "expected two numbers";
      return nullptr;
    }
    return size;
  });
  TestSize* door = Resources::Load<TestSize>("sizes/door");
  ASSERT_NE(door, nullptr);
  // Checks both numbers at once: 3 * 10 + 4 = 34, while swapped values would give 43.
  EXPECT_EQ(door->width * 10 + door->height, 34);
  EXPECT_EQ(door->name(), "door");
  ExpectLog bad("resources/sizes/bad.size: expected two numbers");
  EXPECT_EQ(Resources::Load<TestSize>("sizes/bad"), nullptr);
}

TEST_F(ResourcesTest, UnloadUnusedAssetsKeepsWhatALoadedSceneStillUses) {
  // A Ref does not keep its asset alive. It turns false once the asset is freed, which is how the
  // checks below observe the unloading.
  Ref<TextAsset> loose = Resources::Load<TextAsset>("notes/a");
  Ref<GameObject> flap = Resources::Load<GameObject>("parts/flap");
  SceneManager::LoadScene("first");
  Frames(1);
  Ref<TextAsset> shown = Find("Level/Door A/Flap")->GetComponent<TestHinge>()->note;
  ASSERT_TRUE(shown);

  Resources::UnloadUnusedAssets();
  // No loaded scene uses this note, and the Ref held here does not count as a use.
  EXPECT_FALSE(loose);
  EXPECT_TRUE(flap);  // the scene's trapdoors are built from it
  EXPECT_TRUE(shown);
  // The same pointer comes back, so the prefab stayed loaded and was not built again.
  EXPECT_EQ(Resources::Load<GameObject>("parts/flap"), flap.Get());

  SceneManager::LoadScene("second");
  Frames(1);
  // With the first scene gone, nothing uses the flap or its note any more, so the same call now
  // frees both.
  Resources::UnloadUnusedAssets();
  EXPECT_FALSE(flap);
  EXPECT_FALSE(shown);
}
