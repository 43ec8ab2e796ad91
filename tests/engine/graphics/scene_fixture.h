#pragma once
// A headless frame runner with an empty scene, and helpers to put cameras and sprites in it and probe the frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/headless_screen.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/runtime.h"
#include "support/log_guard.h"
#include "support/temp_folder.h"

namespace fallwise::testing {

class SceneTest : public ::testing::Test {
 protected:
  /// 100 design pixels for each world unit with the camera MakeCamera gives.
  static constexpr float kPixelsPerUnit = 100;

  void SetUp() override { Open({540, 960}, {540, 960}); }
  void TearDown() override {
    engine::World::Get().Reset();
    runtime.reset();
  }

  /// Opens the runtime afresh with a design screen and window (in points, which are pixels headless).
  void Open(engine::Vector2Int design, engine::Vector2Int window) {
    engine::World::Get().Reset();
    runtime.reset();
    engine::RuntimeSettings settings;
    settings.designSize = design;
    settings.windowSize = window;
    settings.headless = true;
    settings.sound = false;
    settings.dataFolder = data.Path();
    std::string error;
    runtime = engine::Runtime::Create(settings, error);
    ASSERT_NE(runtime, nullptr) << error;
    scene = &engine::World::Get().CreateScene("Test", 0);
    engine::World::Get().SetActiveScene(*scene);
  }

  /// Runs one frame and reads all of the drawable.
  engine::Image Frame() {
    runtime->Frame(1.0 / 60.0);
    return runtime->device().ReadPixels();
  }
  /// The pixel of `frame` at a design-screen point.
  engine::Color32 At(const engine::Image& frame, engine::Vector2 screen) const {
    engine::Vector2 p = runtime->window().mapping().DesignToPixel(screen);
    return frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  /// The pixel of `frame` where camera `camera` shows the world point.
  engine::Color32 AtWorld(const engine::Image& frame, const engine::Camera& camera, engine::Vector3 world) const {
    return At(frame, camera.WorldToScreenPoint(world));
  }
  const engine::SceneRenderStats& stats() { return runtime->sceneRenderer().stats(); }

  /// An orthographic main camera at z = -10 that shows the whole design screen at kPixelsPerUnit.
  engine::Camera& MakeCamera(engine::Vector3 position = {0, 0, -10},
                             engine::Color background = engine::Color::black()) {
    engine::GameObject& object = engine::GameObject::Create("Main Camera");
    object.SetTag(std::string(engine::Camera::kMainCameraTag));
    object.transform().SetPosition(position);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize = static_cast<float>(runtime->window().designSize().y) * 0.5f / kPixelsPerUnit;
    camera.backgroundColor = background;
    return camera;
  }

  /// A sprite of one colour on a texture of its own.
  static std::shared_ptr<engine::Sprite> Solid(engine::Color32 color, int width = 100, int height = 100) {
    auto texture = std::make_shared<engine::Texture2D>(engine::Image(width, height, color));
    return engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
                                  {0.5f, 0.5f}, kPixelsPerUnit);
  }

  /// A sprite renderer on a new object; the fixture keeps the sprite alive, as the asset system would.
  engine::SpriteRenderer& AddSprite(const std::shared_ptr<engine::Sprite>& sprite, engine::Vector3 position,
                                    const char* name = "Sprite") {
    if (sprite != nullptr) assets.push_back(sprite);
    engine::GameObject& object = engine::GameObject::Create(name);
    object.transform().SetPosition(position);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite.get();
    return renderer;
  }

  TempFolder data;
  std::vector<std::shared_ptr<engine::Asset>> assets;
  std::unique_ptr<engine::Runtime> runtime;
  engine::Scene* scene = nullptr;
};

inline constexpr engine::Color32 kRed{255, 0, 0, 255};
inline constexpr engine::Color32 kGreen{0, 255, 0, 255};
inline constexpr engine::Color32 kBlue{0, 0, 255, 255};
inline constexpr engine::Color32 kBlack{0, 0, 0, 255};
inline constexpr engine::Color32 kWhite{255, 255, 255, 255};

}  // namespace fallwise::testing
