#pragma once
// Small behaviours a scene can place: a frame-rate label, a constant mover and turner, a switch of content by
// platform group, a click mask that follows a sprite's alpha, and a menu that shows one object of a list at a time.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"
#include "engine/ui/i_canvas_raycast_filter.h"

namespace engine::ui {
class Image;
class Text;
class GuiText;
}  // namespace engine::ui

namespace samples {

/// Shows the frames counted in each half second, times two, in the UI text on its object.
class FrameRateLabel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<FrameRateLabel>& type);

  void Start() override;
  void Update() override;

  static constexpr float kPeriod = 0.5f;  ///< Real seconds.

  int frameCount = 0;
  float periodEnd = 0;  ///< Real time at which the period ends.
  int currentFps = 0;
  engine::Ref<engine::ui::Text> text;
};

/// Moves and turns its object at constant rates, in its own space or the world's.
class AutoMoveRotate final : public engine::Behaviour {
 public:
  struct VectorInSpace {
    static void Describe(engine::RecordInfo<VectorInSpace>& record) {
      record.Field("value", &VectorInSpace::value).Field("space", &VectorInSpace::space);
    }
    enum class Space { World = 0, Self = 1 };
    engine::Vector3 value;
    Space space = Space::Self;
  };

  static void Describe(engine::TypeInfo<AutoMoveRotate>& type);

  void Start() override;
  void Update() override;

  VectorInSpace moveUnitsPerSecond;
  VectorInSpace rotateDegreesPerSecond;
  bool ignoreTimescale = false;  ///< Go on in real time while the game is paused.
  float lastRealTime = 0;
};

/// Turns listed objects, its own children and listed behaviours on for platform group 1 and off for any other.
class PlatformContentSwitch final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<PlatformContentSwitch>& type);

  void Start() override { CheckEnableContent(); }
  void CheckEnableContent() { EnableContent(platformGroup == 1); }
  void EnableContent(bool enabled);

  int platformGroup = 0;
  std::vector<engine::Ref<engine::GameObject>> contentObjects;
  std::vector<engine::Ref<engine::Behaviour>> contentBehaviours;
  bool includeChildren = false;
};

/// Lets the UI image on its object take a pointer only where its sprite is not (nearly) transparent.
class AlphaClickMask final : public engine::Behaviour, public engine::ui::ICanvasRaycastFilter {
 public:
  static void Describe(engine::TypeInfo<AlphaClickMask>& type);

  void Start() override;
  bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) override;

  static constexpr float kAlphaThreshold = 0.1f;

  engine::Ref<engine::ui::Image> image;
};

/// Shows one object of its list at a time, and names it in a legacy GUI text.
class ActivatorMenu final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ActivatorMenu>& type);

  void Start() override;
  /// The next object, after the last the first.
  void ShowNext();

  engine::Ref<engine::ui::GuiText> label;
  std::vector<engine::Ref<engine::GameObject>> objects;
  int currentIndex = 0;
};

}  // namespace samples
