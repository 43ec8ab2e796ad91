/*
 * Implements the small behaviours behind the example scenes: orbiting, dragging in the world,
 * dragging in the UI and reporting control values. Each Describe lists the fields and methods made
 * known to the engine, and RegisterExampleTypes registers these classes with those of the
 * neighbouring headers.
 */
#include "example_behaviours.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "list_example_behaviours.h"
#include "menu_example_behaviours.h"
#include "numbered_list.h"
#include "pager_example_behaviours.h"
#include "snapping_example_behaviours.h"
#include "toolkit_example_behaviours.h"
#include "widget_example_behaviours.h"

namespace apps {

using engine::Vector3;

void Orbiter::Describe(engine::TypeInfo<Orbiter>& type) {
  type.Field("radius", &Orbiter::radius)
      .Field("speed", &Orbiter::speed)
      .Field("phase", &Orbiter::phase)
      .Field("spin", &Orbiter::spin);
}

// The circle's centre is fixed here, so later moves made by other code are overwritten by Update.
void Orbiter::Start() { centre_ = transform().position(); }

void Orbiter::Update() {
  // The angle comes from the total time and not from a per-frame step, so the frame rate adds no
  // drift. With speed 0.25 and phase 0, one second gives a quarter turn, straight above the
  // centre.
  float angle = (phase + speed * engine::Time::time()) * 2.0f * engine::Mathf::PI;
  transform().SetPosition(centre_ + Vector3(std::cos(angle), std::sin(angle), 0) * radius);
  if (spin != 0) transform().SetEulerAngles({0, 0, engine::Mathf::Repeat(spin * engine::Time::time(), 360.0f)});
}

void DragToMove::Describe(engine::TypeInfo<DragToMove>& type) {
  type.Field("grabRadius", &DragToMove::grabRadius).Field("dropSound", &DragToMove::dropSound);
}

void DragToMove::Update() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  for (const engine::Touch& touch : engine::Input::touches()) {
    Vector3 world = camera->ScreenToWorldPoint(Vector3(touch.position.x, touch.position.y, 0));
    // Takes the object's own depth, so that the grab distance is measured in its plane and
    // dragging never changes z.
    world.z = transform().position().z;
    if (touch.phase == engine::TouchPhase::Began && !dragging_ &&
        Vector3::Distance(world, transform().position()) <= grabRadius) {
      dragging_ = true;
      finger_ = touch.fingerId;
      // Keeps the gap between finger and centre, so the object doesn't jump to the finger when
      // caught.
      grabOffset_ = transform().position() - world;
    }
    // Other fingers are ignored until the holding one lifts. A touch that has just caught the
    // object passes on to the lines below in the same frame.
    if (!dragging_ || touch.fingerId != finger_) continue;
    transform().SetPosition(world + grabOffset_);
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
      dragging_ = false;
      if (dropSound) dropSound->Play();
    }
  }
}

void ControlReport::Describe(engine::TypeInfo<ControlReport>& type) {
  type.Field("label", &ControlReport::label)
      .Method("Pressed", &ControlReport::Pressed)
      .Method("Toggled", &ControlReport::Toggled)
      .Method("Slid", &ControlReport::Slid)
      .Method("Typed", &ControlReport::Typed);
}

void ControlReport::Pressed() {
  ++presses_;
  Show();
}
void ControlReport::Toggled(bool on) {
  on_ = on;
  Show();
}
void ControlReport::Slid(float value) {
  value_ = value;
  Show();
}
void ControlReport::Typed(std::string text) {
  typed_ = std::move(text);
  Show();
}

// Rewrites the whole line from the stored values, so one control's event keeps the last report of
// the others. A volume of 0.5 reads as 50%.
void ControlReport::Show() {
  if (!label) return;
  label->SetText(fmt::format("pressed {} | sound {} | volume {:.0f}% | name \"{}\"", presses_, on_ ? "on" : "off",
                             value_ * 100, typed_));
}

void DragAnchored::Describe(engine::TypeInfo<DragAnchored>&) {}

void DragAnchored::OnDrag(engine::ui::PointerEventData& eventData) {
  auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  engine::ui::Canvas* canvas = engine::ui::Canvas::NearestTo(gameObject());
  // The delta is divided by the canvas scale: 30 at a factor of 2 moves the object 15 units.
  // Without a canvas, or with a factor of 0 or less, 1 stands in and avoids a division by zero.
  const float scale = canvas && canvas->rootCanvas().scaleFactor() > 0 ? canvas->rootCanvas().scaleFactor() : 1;
  rect->SetAnchoredPosition(rect->anchoredPosition() + eventData.delta / scale);
  // It stays wholly inside its parent's rect.
  auto* parent = dynamic_cast<engine::ui::RectTransform*>(rect->parent());
  if (!parent) return;
  const engine::Rect area = parent->rect();
  // Must be read after the move above, as the correction starts from the new position.
  const engine::Vector3 at = rect->localPosition();
  const engine::Vector2 centre = engine::Vector2(at.x, at.y) + rect->rect().center();
  const engine::Vector2 half = rect->rect().size() * 0.5f;
  // With an area from -100 to 100 and a half-width of 20, a centre at 95 is held at 80. If the
  // object is larger than its parent, the outer Max wins and their minimum edges line up.
  const engine::Vector2 kept = engine::Vector2::Max(area.min() + half, engine::Vector2::Min(area.max() - half, centre));
  rect->SetAnchoredPosition(rect->anchoredPosition() + (kept - centre));
}

void RegisterExampleTypes() {
  engine::RegisterTypes<Orbiter, DragToMove, ControlReport, DragAnchored>();
  engine::RegisterTypes<PagerReport, ScrollJumps>();
  engine::RegisterTypes<RowPageReport, DrumReport, WheelLabels, WheelReport>();
  engine::RegisterTypes<SelectionReport, MiddleItemReport, AwakeCountReport, RowsReport, NumberedRowView,
                        NumberedList>();
  engine::RegisterTypes<ValueLabel, PadLabel, ChoiceLabel, CooldownLabel, HoldLabel, ScrollLabel>();
  engine::RegisterTypes<TintLabel, SectionsLabel>();
  RegisterToolkitExampleTypes();
  RegisterMenuExampleTypes();
}

}  // namespace apps
