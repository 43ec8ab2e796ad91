#pragma once
// Small behaviours that the engine's example scenes use to show sprites, input and sound at work.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/text.h"

namespace apps {

/// Circles its start point: `radius` world units, `speed` turns a second, starting at `phase` turns.
class Orbiter final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<Orbiter>& type);
  void Start() override;
  void Update() override;

  float radius = 1;
  float speed = 0.25f;
  float phase = 0;
  float spin = 0;  ///< Degrees a second about its own centre.

 private:
  engine::Vector3 centre_;
};

/// Follows a finger (or the mouse) that went down on it, and plays its source's clip when let go.
class DragToMove final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<DragToMove>& type);
  void Update() override;

  float grabRadius = 1.2f;  ///< World units around the centre that catch a finger.
  engine::Ref<engine::AudioSource> dropSound;

 private:
  bool dragging_ = false;
  int64_t finger_ = -1;
  engine::Vector3 grabOffset_;
};

/// Shows on a label what the controls of the controls example report.
class ControlReport final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ControlReport>& type);
  void Pressed();
  void Toggled(bool on);
  void Slid(float value);
  void Typed(std::string text);

  engine::Ref<engine::ui::Text> label;

 private:
  void Show();
  int presses_ = 0;
  bool on_ = false;
  float value_ = 0;
  std::string typed_;
};

/// Lets a finger drag its UI object about by its anchored position, kept wholly inside its parent.
class DragAnchored final : public engine::Behaviour,
                           public engine::ui::IBeginDragHandler,
                           public engine::ui::IDragHandler {
 public:
  static void Describe(engine::TypeInfo<DragAnchored>& type);
  void OnBeginDrag(engine::ui::PointerEventData&) override {}
  void OnDrag(engine::ui::PointerEventData& eventData) override;
};

/// Registers the behaviours of every example scene with scene loading.
void RegisterExampleTypes();

}  // namespace apps
