#pragma once
// A content folder with the game's five scenes, each with an event bus, for tests of scene flow.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_fixture.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/ui/text.h"
#include "foundation/assets/theme_content_catalog.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/flow/loading_overlay.h"
#include "foundation/foundation_types.h"

namespace fallwise::testing {

/// Notes in the journal when the scene is left, and whether the theme catalogue still existed then.
class LeaveWatcher : public engine::Behaviour {
 public:
  void OnEnable() override {
    foundation::GameEventBus::StartListening(foundation::GameEvent::SceneLeaving, {this, &LeaveWatcher::OnLeaving});
  }
  void OnDisable() override {
    foundation::GameEventBus::StopListening(foundation::GameEvent::SceneLeaving, {this, &LeaveWatcher::OnLeaving});
  }
  void OnLeaving() {
    Journal().push_back(std::string("leaving, catalogue ") +
                        (foundation::ThemeContentCatalog::Instance() ? "kept" : "gone"));
  }
};

/// Holds the overlay up from its Start, as a screen with loads of its own does.
class OverlayHolder : public engine::Behaviour {
 public:
  void Start() override {
    if (auto* overlay = foundation::LoadingOverlay::Instance()) overlay->ShowUntilReleased();
  }
};

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterEngineTypes();
    foundation::RegisterFoundationTypes();
    engine::RegisterTypes<LeaveWatcher, OverlayHolder>();
    std::string scenes;
    const char* names[] = {"boot", "title", "select", "pages", "gameplay"};
    for (const char* name : names) {
      std::string extra;
      if (std::string(name) == "select") extra = R"(, {"name": "Holder", "components": {"OverlayHolder": {}}})";
      if (std::string(name) == "boot")
        extra =
            R"(, {"name": "Overlay", "components": {"LoadingOverlay": {}}, "children": [{"name": "Cover", "children": [{"name": "Caption", "components": {"Text": {}}}]}]})";
      content.Write(
          std::string("scenes/") + name + ".json",
          R"({"objects": [{"name": "Bus", "components": {"GameEventBus": {}, "LeaveWatcher": {}}})" + extra + "]}");
      scenes += std::string(scenes.empty() ? "" : ", ") + "\"scenes/" + name + ".json\"";
    }
    content.Write("settings/project.json", "{\"scenes\": [" + scenes + "]}");
    engine::World::Get().Reset();
    engine::Content::SetRoot(content.root());
    Journal().clear();
  }
  void TearDown() override {
    engine::World::Get().Reset();
    engine::Content::SetRoot(FixtureContent());
  }
  void Frames(int frames, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < frames; ++i) engine::World::Get().Step(seconds);
  }
  /// Opens a scene at once, as the boot scene's first load does.
  void Open(int buildIndex) {
    engine::SceneManager::LoadScene(buildIndex);
    Frames(1);
  }
  /// An overlay with its caption text in place.
  foundation::LoadingOverlay& MakeOverlay() {
    engine::GameObject& overlay = engine::GameObject::Create("Overlay");
    engine::GameObject& cover = engine::GameObject::Create(std::string(foundation::LoadingOverlay::kCaptionPanelPath));
    cover.transform().SetParent(&overlay.transform());
    engine::GameObject& caption = engine::GameObject::Create(std::string(foundation::LoadingOverlay::kCaptionTextPath));
    caption.transform().SetParent(&cover.transform());
    caption.AddComponent<engine::ui::Text>();
    return overlay.AddComponent<foundation::LoadingOverlay>();
  }
  static int ActiveScene() { return engine::SceneManager::GetActiveScene().buildIndex(); }

  TempContent content;
};

}  // namespace fallwise::testing
