/*
 * Turns held keys, mouse motion and wheel notches into named axis values, one step per Update. The
 * constructor fills the definitions, and the smoothed and raw values run parallel to them, so an
 * index from Find serves all three. Mouse and wheel axes scale the frame's delta directly, while
 * key axes ramp towards a target.
 */
#include "engine/input/virtual_axes.h"

#include "engine/core/mathf.h"

namespace engine {

namespace {
using K = KeyCode;
constexpr KeyCode kNone = KeyCode::None;
// Pixels of mouse motion, and wheel notches, to axis units.
constexpr float kMouseSensitivity = 0.1f;
// At this rate a frame of 0.001 seconds already covers the full step from 0 to 1.
constexpr float kButtonSpeed = 1000;  // Buttons follow their keys at once.

VirtualAxes::Definition Button(std::string_view name, std::array<KeyCode, 3> keys) {
  return {name, VirtualAxes::Source::Keys, {kNone, kNone, kNone}, keys, kButtonSpeed, kButtonSpeed, true};
}
}  // namespace

VirtualAxes::VirtualAxes() {
  definitions = {
      {"Horizontal", Source::Keys, {K::LeftArrow, K::A, kNone}, {K::RightArrow, K::D, kNone}, 3, 3, true},
      {"Vertical", Source::Keys, {K::DownArrow, K::S, kNone}, {K::UpArrow, K::W, kNone}, 3, 3, true},
      {"Mouse X", Source::MouseX, {}, {}, kMouseSensitivity, 0, false},
      {"Mouse Y", Source::MouseY, {}, {}, kMouseSensitivity, 0, false},
      {"Mouse ScrollWheel", Source::ScrollWheel, {}, {}, kMouseSensitivity, 0, false},
      Button("Submit", {K::Return, K::KeypadEnter, K::Space}),
      Button("Cancel", {K::Escape, kNone, kNone}),
      Button("Jump", {K::Space, kNone, kNone}),
      Button("Fire1", {K::Mouse0, kNone, kNone}),
      Button("Fire2", {K::Mouse1, kNone, kNone}),
      Button("Fire3", {K::Mouse2, kNone, kNone}),
  };
  // Sized after the definitions are complete, because Update writes both arrays at each
  // definition's index.
  values.assign(definitions.size(), 0.0f);
  rawValues.assign(definitions.size(), 0.0f);
}

void VirtualAxes::Update(const std::bitset<kKeyCodeCount>& held, Vector2 mouseDelta, Vector2 scrollDelta,
                         float deltaTime) {
  auto anyHeld = [&held](const std::array<KeyCode, 3>& keys) {
    for (KeyCode k : keys) {
      if (k != kNone && held.test(static_cast<int>(k))) return true;
    }
    return false;
  };
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    const Definition& d = definitions[i];
    switch (d.source) {
      case Source::MouseX:
        // The delta already covers the whole frame, so deltaTime plays no part. The result is not
        // clamped: 20 pixels give 2.
        rawValues[i] = values[i] = mouseDelta.x * d.sensitivity;
        continue;
      case Source::MouseY:
        rawValues[i] = values[i] = mouseDelta.y * d.sensitivity;
        continue;
      case Source::ScrollWheel:
        rawValues[i] = values[i] = scrollDelta.y * d.sensitivity;
        continue;
      case Source::Keys:
        break;
    }
    // Opposite directions held together cancel to 0, and two keys for the same direction count
    // once.
    float target = (anyHeld(d.positive) ? 1.0f : 0.0f) - (anyHeld(d.negative) ? 1.0f : 0.0f);
    rawValues[i] = target;
    float& v = values[i];
    if (target == 0) {
      v = Mathf::MoveTowards(v, 0, d.gravity * deltaTime);
    } else {
      // With sensitivity 3 and a 0.1 second frame, a value of 0.6 whose target turns to -1 drops
      // to 0 here and ends the frame at -0.3; without the snap it would only fall to 0.3.
      if (d.snap && v != 0 && Mathf::Sign(v) != Mathf::Sign(target)) v = 0;
      v = Mathf::MoveTowards(v, target, d.sensitivity * deltaTime);
    }
  }
}

// Clears the raw values as well. The next Update computes both again, so a key still held ramps up
// from zero.
void VirtualAxes::Zero() {
  values.assign(definitions.size(), 0.0f);
  rawValues.assign(definitions.size(), 0.0f);
}

int VirtualAxes::Find(std::string_view name) const {
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    if (definitions[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::string VirtualAxes::Names() const {
  std::string names;
  for (const Definition& d : definitions) {
    if (!names.empty()) names += ", ";
    names += d.name;
  }
  return names;
}

bool VirtualAxes::AnyKey(int index, const std::bitset<kKeyCodeCount>& keys) const {
  // The index is not checked, so a -1 from Find must be caught by the caller.
  const Definition& d = definitions[index];
  for (const auto* list : {&d.negative, &d.positive}) {
    for (KeyCode k : *list) {
      // None marks an unused slot and is skipped. Mouse and wheel axes have nothing else in their
      // lists, so they yield false.
      if (k != kNone && keys.test(static_cast<int>(k))) return true;
    }
  }
  return false;
}

}  // namespace engine
