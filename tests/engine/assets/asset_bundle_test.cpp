// Bundles: a written bundle reads back, and every damaged one is refused with an error.
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_fixture.h"
#include "engine/core/log.h"
#include "support/log_guard.h"

using namespace engine;
using namespace fallwise::testing;

namespace {

std::string SmallBundle() {
  AssetBundleWriter writer;
  EXPECT_TRUE(writer.Add("texts/hello.txt", "hello"));
  EXPECT_TRUE(writer.Add("parts/box.json", R"({"name": "Box", "components": {"TestHinge": {"speed": 3}}})"));
  EXPECT_FALSE(writer.Add("texts/hello.txt", "again"));
  return writer.Build();
}

class AssetBundleTest : public AssetTest {};

}  // namespace

TEST_F(AssetBundleTest, AWrittenBundleReadsBackAndUnloadsItsAssets) {
  TempContent dir;
  AssetBundleWriter writer;
  writer.Add("texts/hello.txt", "hello");
  writer.Add("parts/box.json", R"({"name": "Box", "components": {"TestHinge": {"speed": 3}}})");
  std::string error;
  ASSERT_TRUE(writer.WriteToFile(dir.root() / "art.bundle", error)) << error;

  AssetBundle* bundle = AssetBundle::LoadFromFile(dir.root() / "art.bundle");
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"texts/hello.txt", "parts/box.json"}));
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles(), std::vector<AssetBundle*>{bundle});
  Ref<TextAsset> hello = bundle->LoadAsset<TextAsset>("texts/hello");  // the extension may be left out
  ASSERT_TRUE(hello);
  EXPECT_EQ(hello->text(), "hello");
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("texts/hello.txt"), hello.Get());

  World::Get().SetActiveScene(World::Get().CreateScene("Test"));
  GameObject* box = bundle->LoadAsset<GameObject>("parts/box.json");
  ASSERT_NE(box, nullptr);
  GameObject& copy = Instantiate(*box);
  EXPECT_TRUE(copy.activeInHierarchy());
  EXPECT_FLOAT_EQ(copy.GetComponent<TestHinge>()->speed, 3);

  {
    ExpectLog missing("art.bundle: the bundle has no asset 'nothing'");
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("nothing"), nullptr);
  }
  Ref<AssetBundle> handle = bundle;
  bundle->Unload(true);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(hello);
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  EXPECT_TRUE(copy.GetComponent<TestHinge>());
}

TEST_F(AssetBundleTest, EveryTruncationAndEveryDamagedByteIsRefused) {
  const std::string bytes = SmallBundle();
  ASSERT_NE(AssetBundle::LoadFromMemory(bytes, "whole"), nullptr);
  const int before = Debug::ErrorCount();
  {
    ExpectLog cut("cut: ", static_cast<int>(bytes.size()));
    for (size_t size = 0; size < bytes.size(); ++size)
      EXPECT_EQ(AssetBundle::LoadFromMemory(bytes.substr(0, size), "cut"), nullptr) << size;
  }
  {
    ExpectLog damaged("damaged: ", static_cast<int>(bytes.size()));
    for (size_t at = 0; at < bytes.size(); ++at) {
      std::string copy = bytes;
      copy[at] = static_cast<char>(copy[at] ^ 0x24);
      EXPECT_EQ(AssetBundle::LoadFromMemory(copy, "damaged"), nullptr) << at;
    }
  }
  EXPECT_EQ(Debug::ErrorCount() - before, static_cast<int>(2 * bytes.size()));

  // Lengths that claim far more than the file holds are refused before anything is allocated.
  std::string huge = bytes;
  huge.replace(8, 4, "\xff\xff\xff\xff");
  std::string longName = bytes;
  longName.replace(12, 4, "\xff\xff\xff\x7f");
  ExpectLog claims("claims 4294967295 entries");
  ExpectLog runs("its name runs past the end");
  EXPECT_EQ(AssetBundle::LoadFromMemory(huge, "huge"), nullptr);
  EXPECT_EQ(AssetBundle::LoadFromMemory(longName, "long"), nullptr);
  ExpectLog trailing("stray bytes after the last entry");
  EXPECT_EQ(AssetBundle::LoadFromMemory(bytes + "x", "trailing"), nullptr);
}
