#pragma once
// Test support for the asset system: a world reset with a content root, temporary content
// folders, and a few described components that record their lifecycle.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/assets/layer_mask.h"
#include "engine/assets/text_asset.h"
#include "engine/core/world.h"
#include "engine/core/world_fixture.h"

namespace fallwise::testing {

inline std::filesystem::path FixtureContent() {
  return std::filesystem::path(FALLWISE_SOURCE_DIR) / "tests/fixtures/assets";
}

/// A content folder under the system's temporary folder, removed with the object.
class TempContent {
 public:
  TempContent() {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("fallwise-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~TempContent() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  const std::filesystem::path& root() const { return root_; }
  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  /// Copies the shared fixture content in, so that a test can add or change a file or two.
  void CopyFixture() const { std::filesystem::copy(FixtureContent(), root_, std::filesystem::copy_options::recursive); }

 private:
  std::filesystem::path root_;
};

void RegisterAssetTestTypes();

/// Every test starts from an empty world and a fresh asset system on the given content.
class AssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAssetTestTypes();
    UseContent(FixtureContent());
  }
  void TearDown() override {
    engine::World::Get().Reset();
    engine::Content::SetRoot(FixtureContent());
  }
  void UseContent(const std::filesystem::path& root) {
    engine::World::Get().Reset();
    engine::Content::SetRoot(root);
    Journal().clear();
  }
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) engine::World::Get().Step(1.0 / 60.0);
  }
  static engine::GameObject* Find(std::string_view path) { return engine::GameObject::Find(path); }
};

class TestHinge;

/// Journals its messages under its object's name.
class TestWaker : public engine::Behaviour {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const std::string& what) const { Journal().push_back(gameObject().name() + "." + what); }
};

/// A door with references of several kinds; its Awake notes what it can already see.
class TestDoor : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<TestDoor>& type) {
    type.Field("flap", &TestDoor::flap)
        .Field("target", &TestDoor::target)
        .Field("hinge", &TestDoor::hinge)
        .Field("delay", &TestDoor::delay)
        .Field("label", &TestDoor::label)
        .Field("mask", &TestDoor::mask);
  }
  void Awake() override {
    engine::Scene* scene = gameObject().scene();
    Journal().push_back(gameObject().name() + ".Awake target=" + (target ? target->name() : "none") +
                        " roots=" + std::to_string(scene ? scene->rootCount() : 0) +
                        (engine::FindObjectOfType<TestWaker>() ? " sees a waker" : ""));
  }
  void OnDisable() override { Journal().push_back(gameObject().name() + ".OnDisable"); }
  void OnDestroy() override { Journal().push_back(gameObject().name() + ".OnDestroy"); }

  engine::Ref<engine::Transform> flap;
  engine::Ref<engine::GameObject> target;
  engine::Ref<TestHinge> hinge;
  float delay = 0.4f;
  std::string label;
  engine::LayerMask mask;
};

class TestHinge : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<TestHinge>& type) {
    type.Field("speed", &TestHinge::speed).Field("door", &TestHinge::door).Field("note", &TestHinge::note);
  }
  float speed = 1;
  engine::Ref<TestDoor> door;
  engine::Ref<engine::TextAsset> note;
};

/// A transform subclass with a described field of its own, as the UI's rect transform will be.
class TestPanelTransform : public engine::Transform {
 public:
  static void Describe(engine::TypeInfo<TestPanelTransform>& type) { type.Field("pivot", &TestPanelTransform::pivot); }
  engine::Vector2 pivot{0.5f, 0.5f};
};

inline void RegisterAssetTestTypes() { engine::RegisterTypes<TestDoor, TestHinge, TestWaker, TestPanelTransform>(); }

}  // namespace fallwise::testing
