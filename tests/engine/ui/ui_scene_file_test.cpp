// UI objects read from a scene file: rect transforms through their setters, and events that call methods by name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/content.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/horizontal_layout_group.h"
#include "engine/ui/raw_image.h"
#include "support/log_guard.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Writes two small scene files and an SVG picture to a temporary content folder, loads them
// through SceneManager and checks the live objects that come out. SetUp registers the engine
// types, writes the files and empties the world before it points Content at the folder; TearDown
// empties the world before it deletes the folder. A test asks for a scene with LoadScene and then
// steps the world, because nothing can be looked up until frames have run. The menu scene serves
// to check values, layout and calls by name, the picture scene to follow the lifetime of a
// texture.
constexpr const char* kMenu = R"({"objects": [
  {"name": "Canvas", "rect": {}, "components": {"Canvas": {"sortingOrder": 2}}, "children": [
    {"name": "Bar", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-40, 200],
                             "anchoredPosition": [0, -20]},
     "components": {"HorizontalLayoutGroup": {"spacing": 10, "childForceExpandHeight": false}},
     "children": [
      {"name": "Play", "rect": {}, "components": {
        "RawImage": {"color": "#ff8000"},
        "Button": {"onClick": [{"target": "../Sound", "method": "SetIsOn", "argument": true}]}}},
      {"name": "Sound", "rect": {}, "components": {"RawImage": {}, "Toggle": {"isOn": false}}}
    ]}
  ]}
]})";

// The sprite is named by key, without folder or extension; the key stands for the
// resources/dot.svg that SetUp writes.
constexpr const char* kPicture = R"({"objects": [
  {"name": "Canvas", "rect": {}, "components": {"Canvas": {}}, "children": [
    {"name": "Picture", "rect": {}, "components": {"Image": {"sprite": "dot"}}}
  ]}
]})";

class UISceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEngineTypes();
    // The process id keeps test processes that run side by side from overwriting or deleting each
    // other's folder.
    root = std::filesystem::temp_directory_path() / ("fallwise-ui-scene-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "resources");
    std::ofstream(root / "scenes/menu.json") << kMenu;
    std::ofstream(root / "scenes/picture.json") << kPicture;
    std::ofstream(root / "resources/dot.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="30"/></svg>)";
    World::Get().Reset();
    Content::SetRoot(root);
  }
  void TearDown() override {
    World::Get().Reset();
    // With an error code remove_all reports a failure instead of throwing, so a folder that can't
    // be deleted doesn't fail the test.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  std::filesystem::path root;
};

TEST_F(UISceneFileTest, ARectTransformAndAButtonsCallsComeFromTheFile) {
  SceneManager::LoadScene("scenes/menu.json");
  // The scene change comes at the end of a frame: the first step opens the scene, the second is
  // the first whole frame its objects get.
  for (int i = 0; i < 2; ++i) World::Get().Step(1.0 / 60);
  GameObject* bar = GameObject::Find("Canvas/Bar");
  ASSERT_NE(bar, nullptr);
  // The pointer form of the cast gives null if the file's "rect" had not produced a RectTransform,
  // and the assertion below reports it.
  auto* rt = dynamic_cast<RectTransform*>(&bar->transform());
  ASSERT_NE(rt, nullptr);
  // Stretched across the 1080-wide canvas less 40, 200 high, 20 down from the top.
  EXPECT_EQ(rt->rect().size(), Vector2(1040, 200));
  // Corner 1 is the upper left: the pivot's 0.5 centres the bar, so x is (1080 - 1040) / 2 = 20,
  // and y is 1920 - 20 = 1900.
  EXPECT_EQ(rt->GetWorldCorners()[1], Vector3(20, 1900, 0));
  EXPECT_EQ(GameObject::Find("Canvas")->GetComponent<Canvas>()->sortingOrder, 2);

  Button* play = GameObject::Find("Canvas/Bar/Play")->GetComponent<Button>();
  Toggle* sound = GameObject::Find("Canvas/Bar/Sound")->GetComponent<Toggle>();
  ASSERT_NE(play, nullptr);
  ASSERT_NE(sound, nullptr);
  // In "#ff8000" the middle pair is hexadecimal 80, which is 128, hence 128/255; without alpha
  // digits the colour is opaque.
  EXPECT_TRUE(play->GetComponent<RawImage>()->color().Equals(Color(1, 128.0f / 255, 0, 1)));
  EXPECT_FALSE(sound->isOn());
  // The path "../Sound" starts at Play, goes up to Bar and down to Sound, where SetIsOn(true) is
  // called.
  play->Press();
  EXPECT_TRUE(sound->isOn());

  // The row laid its two children out side by side, and a copy keeps the placement.
  auto& playRect = static_cast<RectTransform&>(play->transform());
  auto& soundRect = static_cast<RectTransform&>(sound->transform());
  EXPECT_FLOAT_EQ(playRect.rect().width, (1040 - 10) / 2.0f);
  EXPECT_GT(soundRect.GetWorldCorners()[0].x, playRect.GetWorldCorners()[2].x);
  // The copy gets the same parent as the original, so equal anchors and offsets must give equal
  // world corners.
  GameObject& copy = Instantiate(*bar, &GameObject::Find("Canvas")->transform());
  auto& copied = static_cast<RectTransform&>(copy.transform());
  EXPECT_TRUE(copied.anchorMax().Equals(rt->anchorMax()));
  EXPECT_EQ(copied.rect().size(), rt->rect().size());
  EXPECT_EQ(copied.GetWorldCorners()[1], rt->GetWorldCorners()[1]);
}

TEST_F(UISceneFileTest, AScenesPicturesAreGoneBeforeTheFrameAfterItIsLeft) {
  SceneManager::LoadScene("scenes/picture.json");
  for (int i = 0; i < 2; ++i) World::Get().Step(1.0 / 60);
  GameObject* canvas = GameObject::Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  canvas->GetComponent<Canvas>()->UpdateBatch();  // its draw list holds the picture too
  const Sprite* sprite = GameObject::Find("Canvas/Picture")->GetComponent<ui::Image>()->sprite();
  ASSERT_NE(sprite, nullptr);
  // A weak pointer watches the texture without keeping it alive; a shared one would itself prevent
  // the release checked below.
  std::weak_ptr<Texture2D> texture = sprite->texture();
  ASSERT_FALSE(texture.expired());

  // Left in the scene change at the end of a frame, the scene takes its picture along in that same frame, so the
  // next scene never draws with the old one's pictures still held.
  SceneManager::LoadScene("scenes/menu.json");
  // Just one step: with a second one, a texture released a frame late would pass too.
  World::Get().Step(1.0 / 60);
  EXPECT_TRUE(texture.expired());
}

}  // namespace
