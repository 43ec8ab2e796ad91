// Bundles: a written bundle reads back, and every damaged one is refused with an error.
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_fixture.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "support/log_guard.h"

using namespace engine;
using namespace fallwise::testing;

namespace {

// Builds small bundles in memory and in temporary folders, then loads them back from a file, from
// memory and through an asynchronous request that completes while a frame is stepped. The damage,
// offset and asynchronous tests share the same two-entry bytes, so their sizes and checksums
// derive from one source. Loaded bundles stay in a global list until they are unloaded, and the
// tests compare that list whole to show that refused loads leave nothing behind. Refusals are
// matched by fragments of their logged errors, and coroutine resumes by frame numbers in the
// journal.
std::string SmallBundle() {
  AssetBundleWriter writer;
  EXPECT_TRUE(writer.Add("texts/hello.txt", "hello"));
  EXPECT_TRUE(writer.Add("parts/box.json", R"({"name": "Box", "components": {"TestHinge": {"speed": 3}}})"));
  // A name is taken once: the second Add returns false and the bundle keeps its two entries.
  EXPECT_FALSE(writer.Add("texts/hello.txt", "again"));
  return writer.Build();
}

class BundleWaiter : public Behaviour {
 public:
  // The request is taken by value, so the suspended coroutine holds its own copy whatever happens
  // to the caller's variable.
  Coroutine Await(AssetBundleCreateRequest request) {
    // A failed load resumes the coroutine too, with a null bundle, which is why the name is read
    // only after a check.
    co_await request;
    AssetBundle* bundle = request.assetBundle();
    Journal().push_back("resumed at frame " + std::to_string(Time::frameCount()) + " with " +
                        (bundle ? bundle->name() : std::string("nothing")));
  }
};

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
  // Both spellings give the same object, so a repeated load makes no second copy.
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("texts/hello.txt"), hello.Get());

  World::Get().SetActiveScene(World::Get().CreateScene("Test"));
  GameObject* box = bundle->LoadAsset<GameObject>("parts/box.json");
  ASSERT_NE(box, nullptr);
  GameObject& copy = Instantiate(*box);
  EXPECT_TRUE(copy.activeInHierarchy());
  // The component's default speed is 1, so 3 can only have come from the bundled JSON.
  EXPECT_FLOAT_EQ(copy.GetComponent<TestHinge>()->speed, 3);

  {
    ExpectLog missing("art.bundle: the bundle has no asset 'nothing'");
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("nothing"), nullptr);
  }
  // The Ref turns false once the bundle is destroyed, whereas the raw pointer must not be used
  // after Unload(true).
  Ref<AssetBundle> handle = bundle;
  bundle->Unload(true);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(hello);
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  // The instance is a copy, so it outlives the prefab it was made from.
  EXPECT_TRUE(copy.GetComponent<TestHinge>());
}

TEST_F(AssetBundleTest, EveryTruncationAndEveryDamagedByteIsRefused) {
  const std::string bytes = SmallBundle();
  // The intact bytes must load first; otherwise the refusals below would prove nothing about the
  // damage.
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
      // XOR with a nonzero value changes a byte whatever it held, so no pass tests an undamaged
      // copy.
      copy[at] = static_cast<char>(copy[at] ^ 0x24);
      EXPECT_EQ(AssetBundle::LoadFromMemory(copy, "damaged"), nullptr) << at;
    }
  }
  // Exactly one error per refused load: a bundle of 200 bytes would add 200 for the cuts and 200
  // for the changed bytes.
  EXPECT_EQ(Debug::ErrorCount() - before, static_cast<int>(2 * bytes.size()));

  // Lengths that claim far more than the file holds are refused before anything is allocated.
  std::string huge = bytes;
  // The entry count sits at offset 8 and the first name's length at offset 12, as the two expected
  // messages show.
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

TEST_F(AssetBundleTest, ABundleOpensAtAnOffsetIntoItsFileAndOnlyWithTheCrcAskedFor) {
  TempContent dir;
  const std::string bundle = SmallBundle();
  const std::string head = "sixteen bytes...";
  dir.Write("packed.bin", head + bundle);
  dir.Write("plain.bundle", bundle);
  EXPECT_EQ(AssetBundle::Crc32("123456789"), 0xCBF43926u);  // the standard check value
  // The checksum covers the bundle's bytes alone, so it serves both the plain file and the one
  // with 16 bytes in front.
  const uint32_t crc = AssetBundle::Crc32(bundle);

  AssetBundle* packed = AssetBundle::LoadFromFile(dir.root() / "packed.bin", crc, head.size());
  ASSERT_NE(packed, nullptr);
  EXPECT_EQ(packed->GetAllAssetNames().size(), 2u);
  Ref<TextAsset> hello = packed->LoadAsset<TextAsset>("texts/hello");
  ASSERT_TRUE(hello);
  EXPECT_EQ(hello->text(), "hello");
  AssetBundle* plain = AssetBundle::LoadFromFile(dir.root() / "plain.bundle", 0);  // 0: not checked
  ASSERT_NE(plain, nullptr);
  // Unloaded here so that the list at the end holds only the packed bundle.
  plain->Unload(false);

  struct Case {
    const char* file;
    uint32_t crc;
    uint64_t offset;
    const char* error;
  };
  // Offset 17 with a checksum fails on the checksum, not as "not a bundle", so that comparison
  // comes before the format check. Offset 15 passes 0, which skips the comparison and lets the
  // format error show. The fourth row starts one byte past the end of the file.
  const Case refused[] = {
      {"plain.bundle", crc + 1, 0, "was expected"},
      {"packed.bin", 0, head.size() - 1, "not a bundle"},
      {"packed.bin", crc, head.size() + 1, "was expected"},
      {"packed.bin", 0, head.size() + bundle.size() + 1, "the file has only"},
      {"missing.bundle", 0, 4, "cannot open"},
  };
  for (const Case& c : refused) {
    ExpectLog error(c.error);
    EXPECT_EQ(AssetBundle::LoadFromFile(dir.root() / c.file, c.crc, c.offset), nullptr) << c.file << " " << c.offset;
  }
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles(), std::vector<AssetBundle*>{packed});
}

TEST_F(AssetBundleTest, AnAsynchronousLoadCompletesInALaterFrame) {
  TempContent dir;
  const std::string bundle = SmallBundle();
  dir.Write("art.bundle", bundle);
  Frames(1);
  BundleWaiter& waiter = GameObject::Create("Waiter").AddComponent<BundleWaiter>();

  AssetBundleCreateRequest request =
      AssetBundle::LoadFromFileAsync(dir.root() / "art.bundle", AssetBundle::Crc32(bundle));
  ASSERT_TRUE(request.IsValid());
  int completed = 0;
  request.completed().AddListener(Action<AsyncOperation>(
      nullptr, [&](AsyncOperation) { ++completed; }, 1));
  // Started before the load completes, so the coroutine has to suspend and be resumed by the
  // completion.
  waiter.StartCoroutine(waiter.Await(request));
  EXPECT_FALSE(request.isDone());  // never inside the call
  EXPECT_EQ(request.assetBundle(), nullptr);
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  const int64_t asked = Time::frameCount();
  Frames(1);
  ASSERT_TRUE(request.isDone());
  EXPECT_EQ(request.progress(), 1.0f);
  EXPECT_EQ(completed, 1);
  ASSERT_NE(request.assetBundle(), nullptr);
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles(), std::vector<AssetBundle*>{request.assetBundle()});
  EXPECT_EQ(Journal(), std::vector<std::string>{"resumed at frame " + std::to_string(asked + 1) + " with " +
                                                request.assetBundle()->name()});

  // A request made while the Loads phase completes another waits for the next frame; faults come then.
  Journal().clear();
  // Declared outside the callback, which assigns it by reference during a later frame step.
  AssetBundleCreateRequest second;
  AssetBundleCreateRequest first = AssetBundle::LoadFromFileAsync(dir.root() / "missing.bundle");
  auto askAgain = [&](AsyncOperation) {
    // Flipping one bit guarantees a wrong checksum, so this load finds its file but still fails.
    second = AssetBundle::LoadFromFileAsync(dir.root() / "art.bundle", AssetBundle::Crc32(bundle) ^ 1);
    waiter.StartCoroutine(waiter.Await(second));
  };
  first.completed().AddListener(Action<AsyncOperation>(nullptr, askAgain, 2));
  {
    ExpectLog missing("missing.bundle: cannot open the file");
    Frames(1);
  }
  EXPECT_TRUE(first.isDone());
  EXPECT_EQ(first.assetBundle(), nullptr);
  ASSERT_TRUE(second.IsValid());
  EXPECT_FALSE(second.isDone());
  {
    ExpectLog crc("was expected");
    Frames(1);
  }
  EXPECT_TRUE(second.isDone());
  EXPECT_EQ(second.assetBundle(), nullptr);
  // With asked at 1, the first request finished in frame 2, the missing file failed in frame 3 and
  // this one in frame 4, hence asked + 3.
  EXPECT_EQ(Journal(), std::vector<std::string>{"resumed at frame " + std::to_string(asked + 3) + " with nothing"});

  // Unloading the bundle empties the finished request's handle; a new content root drops pending loads.
  request.assetBundle()->Unload(false);
  EXPECT_EQ(request.assetBundle(), nullptr);
  AssetBundleCreateRequest dropped = AssetBundle::LoadFromFileAsync(dir.root() / "art.bundle");
  AssetBundle::UnloadAll();
  // One frame is enough for a pending load to complete, so two show that the dropped one does not.
  Frames(2);
  EXPECT_FALSE(dropped.isDone());
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}
