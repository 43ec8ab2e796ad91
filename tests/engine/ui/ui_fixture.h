#pragma once
// A world with one overlay canvas on the 1080 x 1920 screen, and helpers to build UI objects under it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/core/world_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace fallwise::testing {

class UITest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    canvasObject = &engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::ui::RectTransform>();
    canvas = &canvasObject->AddComponent<engine::ui::Canvas>();
  }

  /// A rect transform under `parent` (the canvas by default) at `rect` given from the parent's lower left.
  engine::ui::RectTransform& Box(const std::string& name, engine::Rect rect, engine::GameObject* parent = nullptr) {
    engine::GameObject& o = engine::GameObject::Create(name);
    auto& rt = o.AddComponent<engine::ui::RectTransform>();
    rt.SetParent(&(parent ? *parent : *canvasObject).transform(), false);
    rt.SetLayout({0, 0}, {0, 0}, rect.position(), rect.size(), {0, 0});
    return rt;
  }

  engine::GameObject* canvasObject = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};

}  // namespace fallwise::testing
