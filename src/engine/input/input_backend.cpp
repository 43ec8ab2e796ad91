#include "engine/input/input_backend.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/input/input_state.h"

namespace engine {

namespace {
// A second press within this many seconds of a tap, and this many pixels of it, counts as a further tap.
constexpr double kMultiTapSeconds = 0.5;
constexpr float kMultiTapPixels = 60;
// The simulated device: held upright, [ and ] roll it about the screen's normal, and it rights itself when they
// are let go. Degrees a second, and the furthest roll in degrees.
constexpr float kRollSpeed = 90;
constexpr float kMaxRoll = 80;

enum class EventKind {
  FingerDown,
  FingerMove,
  FingerUp,
  FingerCancel,
  MouseMove,
  MouseDown,
  MouseUp,
  MouseCancel,  // Releases every mouse button and cancels the mouse's finger.
  MouseWheel,
  KeyDown,
  KeyRepeat,
  KeyUp,
  Text,
  FocusLost,
};

struct RawEvent {
  EventKind kind;
  std::int64_t id = 0;  // Finger id or mouse button.
  Vector2 value;        // Position or wheel delta.
  KeyCode key = KeyCode::None;
  std::string text;
};

struct Finger {
  std::int64_t deviceId = 0;
  bool fromMouse = false;
  Touch touch;
  Vector2 frameStart;             // Position at the start of this frame.
  float sinceChange = 0;          // Seconds since the position last changed.
  bool changedThisFrame = false;  // Began, Ended or Canceled during this frame.

  bool Down() const { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled; }
};

struct Backend {
  std::vector<RawEvent> queue;    // Since the last BeginFrame.
  std::vector<RawEvent> waiting;  // Held back by the last BeginFrame, to go first in the next.
  std::vector<Finger> fingers;    // In the order they came down.
  std::bitset<kKeyCodeCount> keys, pressed, released;
  std::bitset<kKeyCodeCount> keysChanged;  // Went down or up this frame.
  std::bitset<kKeyCodeCount> keysWaiting;  // Have an event held back for the next frame.
  bool mouseChanged = false;               // A mouse button went down or up this frame.
  Vector2 mouse, frameStartMouse, wheel;
  std::string text;
  std::vector<std::int64_t> ignoredFingers;  // Came down while multi-touch was off and another finger was down.
  std::int64_t primaryTouch = 0;             // The real finger that acts as the mouse, when hasPrimaryTouch.
  bool hasPrimaryTouch = false;
  double clock = 0;  // Unscaled seconds since start.
  double lastTapTime = -std::numeric_limits<double>::infinity();
  Vector2 lastTapPosition;
  int lastTapCount = 0;
  float roll = 0;  // Degrees of the simulated device's roll, positive to the right.
};

Backend& State() {
  static Backend backend;
  return backend;
}

int Bit(KeyCode key) { return static_cast<int>(key); }

Finger* FindFinger(std::int64_t deviceId, bool fromMouse) {
  for (Finger& f : State().fingers) {
    if (f.fromMouse == fromMouse && (fromMouse || f.deviceId == deviceId) && f.Down()) return &f;
  }
  return nullptr;
}

bool FingerChanged(std::int64_t deviceId) {
  for (const Finger& f : State().fingers) {
    if (!f.fromMouse && f.deviceId == deviceId && f.changedThisFrame) return true;
  }
  return false;
}

bool AnyFingerDown(bool realOnly) {
  return std::any_of(State().fingers.begin(), State().fingers.end(),
                     [realOnly](const Finger& f) { return f.Down() && !(realOnly && f.fromMouse); });
}

int LowestFreeFingerId() {
  for (int id = 0;; ++id) {
    bool used = std::any_of(State().fingers.begin(), State().fingers.end(),
                            [id](const Finger& f) { return f.touch.fingerId == id; });
    if (!used) return id;
  }
}

void BeginFinger(std::int64_t deviceId, bool fromMouse, Vector2 position) {
  Backend& s = State();
  Finger f;
  f.deviceId = deviceId;
  f.fromMouse = fromMouse;
  f.frameStart = position;
  f.changedThisFrame = true;
  f.touch.fingerId = LowestFreeFingerId();
  f.touch.position = position;
  f.touch.phase = TouchPhase::Began;
  bool again =
      s.clock - s.lastTapTime <= kMultiTapSeconds && Vector2::Distance(position, s.lastTapPosition) <= kMultiTapPixels;
  f.touch.tapCount = again ? s.lastTapCount + 1 : 1;
  if (!fromMouse && !s.hasPrimaryTouch && !AnyFingerDown(true)) {
    s.hasPrimaryTouch = true;
    s.primaryTouch = deviceId;
  }
  s.fingers.push_back(f);
}

void EndFinger(Finger& f, Vector2 position, TouchPhase phase) {
  Backend& s = State();
  f.touch.position = position;
  f.touch.phase = phase;
  f.changedThisFrame = true;
  if (phase == TouchPhase::Ended) {
    s.lastTapTime = s.clock;
    s.lastTapPosition = position;
    s.lastTapCount = f.touch.tapCount;
  }
}

void AddEditCharacter(KeyCode key) {
  if (key == KeyCode::Backspace) State().text += '\b';
  if (key == KeyCode::Return || key == KeyCode::KeypadEnter) State().text += '\n';
}

bool IsMouseKey(KeyCode key) { return Bit(key) >= Bit(KeyCode::Mouse0); }

// Applies one event to the state. Returns false when the event must wait for the next frame, because its
// control already changed in this one.
bool Apply(const RawEvent& e) {
  Backend& s = State();
  const InputState& settings = InputState::Current();
  switch (e.kind) {
    case EventKind::FingerDown: {
      if (FingerChanged(e.id)) return false;
      bool ignored = std::find(s.ignoredFingers.begin(), s.ignoredFingers.end(), e.id) != s.ignoredFingers.end();
      if (ignored || FindFinger(e.id, false)) return true;
      if (!settings.multiTouchEnabled && AnyFingerDown(false)) {
        s.ignoredFingers.push_back(e.id);
        return true;
      }
      BeginFinger(e.id, false, e.value);
      return true;
    }
    case EventKind::FingerMove:
      if (FingerChanged(e.id)) return false;
      if (Finger* f = FindFinger(e.id, false)) f->touch.position = e.value;
      return true;
    case EventKind::FingerUp:
    case EventKind::FingerCancel: {
      if (FingerChanged(e.id)) return false;
      std::erase(s.ignoredFingers, e.id);
      Finger* f = FindFinger(e.id, false);
      if (!f) return true;
      bool up = e.kind == EventKind::FingerUp;
      EndFinger(*f, up ? e.value : f->touch.position, up ? TouchPhase::Ended : TouchPhase::Canceled);
      return true;
    }
    case EventKind::MouseMove:
      if (s.mouseChanged) return false;
      s.mouse = e.value;
      if (Finger* f = FindFinger(0, true)) f->touch.position = e.value;
      return true;
    case EventKind::MouseDown:
    case EventKind::MouseUp: {
      if (s.mouseChanged) return false;
      KeyCode key = MouseButtonKey(static_cast<int>(e.id));
      bool down = e.kind == EventKind::MouseDown;
      if (key == KeyCode::None || s.keys.test(Bit(key)) == down) return true;
      s.keys.set(Bit(key), down);
      (down ? s.pressed : s.released).set(Bit(key));
      s.mouseChanged = true;
      if (key != KeyCode::Mouse0) return true;
      if (down && (settings.multiTouchEnabled || !AnyFingerDown(false))) BeginFinger(0, true, s.mouse);
      if (Finger* f = FindFinger(0, true); f && !down) EndFinger(*f, s.mouse, TouchPhase::Ended);
      return true;
    }
    case EventKind::MouseCancel:
      if (s.mouseChanged) return false;
      for (int b = 0; b < kMouseButtonCount; ++b) {
        int bit = Bit(MouseButtonKey(b));
        if (s.keys.test(bit)) {
          s.keys.reset(bit);
          s.released.set(bit);
          s.mouseChanged = true;
        }
      }
      if (Finger* f = FindFinger(0, true)) EndFinger(*f, s.mouse, TouchPhase::Canceled);
      return true;
    case EventKind::MouseWheel:
      if (s.mouseChanged) return false;
      s.wheel += e.value;
      return true;
    case EventKind::KeyDown:
    case EventKind::KeyUp: {
      if (e.key == KeyCode::None || IsMouseKey(e.key)) return true;
      if (s.keysChanged.test(Bit(e.key))) {
        s.keysWaiting.set(Bit(e.key));
        return false;
      }
      bool down = e.kind == EventKind::KeyDown;
      if (s.keys.test(Bit(e.key)) == down) return true;
      s.keys.set(Bit(e.key), down);
      (down ? s.pressed : s.released).set(Bit(e.key));
      s.keysChanged.set(Bit(e.key));
      if (down) AddEditCharacter(e.key);
      return true;
    }
    case EventKind::KeyRepeat:
      // A repeat changes nothing but the text, so it waits only to stay behind a press that waits.
      if (e.key == KeyCode::None || IsMouseKey(e.key)) return true;
      if (s.keysWaiting.test(Bit(e.key))) return false;
      if (s.keys.test(Bit(e.key))) AddEditCharacter(e.key);
      return true;
    case EventKind::Text:
      s.text += e.text;
      return true;
    case EventKind::FocusLost:
      break;
  }
  return true;
}

// Applies the events in order; what has to wait goes to `waiting`. Losing focus turns into the releases and
// cancels it stands for, each of which may wait like any other event. It is turned into them only once
// everything before it has been applied, since only then is it known what is held; until then it waits, and
// so does everything after it.
void ApplyAll(std::vector<RawEvent>& events, std::vector<RawEvent>& waiting) {
  bool blocked = false;
  for (RawEvent& e : events) {
    if (blocked || (e.kind == EventKind::FocusLost && !waiting.empty())) {
      blocked = true;
      waiting.push_back(std::move(e));
      continue;
    }
    if (e.kind != EventKind::FocusLost) {
      if (!Apply(e)) waiting.push_back(std::move(e));
      continue;
    }
    std::vector<RawEvent> releases;
    for (int k = 1; k < Bit(KeyCode::Mouse0); ++k) {
      if (State().keys.test(k)) releases.push_back({EventKind::KeyUp, 0, {}, static_cast<KeyCode>(k), {}});
    }
    releases.push_back({EventKind::MouseCancel});
    for (const Finger& f : State().fingers) {
      if (!f.fromMouse && f.Down()) releases.push_back({EventKind::FingerCancel, f.deviceId});
    }
    for (const std::int64_t id : State().ignoredFingers) releases.push_back({EventKind::FingerCancel, id});
    ApplyAll(releases, waiting);
  }
}

void Push(RawEvent event) { State().queue.push_back(std::move(event)); }

// Finishes each finger's frame: phase, motion and time.
void SettleFingers(float deltaTime) {
  for (Finger& f : State().fingers) {
    Touch& t = f.touch;
    if (t.phase == TouchPhase::Began) {
      t.deltaPosition = Vector2::zero();
      t.deltaTime = 0;
      continue;
    }
    t.deltaPosition = t.position - f.frameStart;
    bool moved = !t.position.Equals(f.frameStart);
    if (f.Down()) t.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
    f.sinceChange += deltaTime;
    t.deltaTime = f.sinceChange;
    if (moved) f.sinceChange = 0;
  }
}

// Copies the frame into what Input reads, adding the mouse that the first real finger stands for.
void Publish(float deltaTime) {
  Backend& s = State();
  InputState& out = InputState::Current();
  out.held = s.keys;
  out.pressed = s.pressed;
  out.released = s.released;
  out.touches.clear();
  for (const Finger& f : s.fingers) {
    out.touches.push_back(f.touch);
    if (f.fromMouse || !s.hasPrimaryTouch || f.deviceId != s.primaryTouch || !out.simulateMouseWithTouches) continue;
    int bit = Bit(KeyCode::Mouse0);
    if (f.Down()) out.held.set(bit);
    if (f.touch.phase == TouchPhase::Began) out.pressed.set(bit);
    if (!f.Down()) out.released.set(bit);
    s.mouse = f.touch.position;
  }
  out.mousePosition = s.mouse;
  out.mouseDelta = s.mouse - s.frameStartMouse;
  out.scrollDelta = s.wheel;
  out.text = s.text;
  out.suppressed = false;
  out.axes.Update(out.held, out.mouseDelta, out.scrollDelta, deltaTime);

  const int rolling = (s.keys[Bit(KeyCode::RightBracket)] ? 1 : 0) - (s.keys[Bit(KeyCode::LeftBracket)] ? 1 : 0);
  if (rolling != 0 || s.roll != 0) {
    const float step = kRollSpeed * deltaTime;
    s.roll = rolling != 0 ? std::clamp(s.roll + static_cast<float>(rolling) * step, -kMaxRoll, kMaxRoll)
                          : (std::fabs(s.roll) <= step ? 0 : s.roll - std::copysign(step, s.roll));
    const float radians = s.roll * 3.14159265f / 180;
    out.acceleration = {std::sin(radians), -std::cos(radians), 0};
  }
}
}  // namespace

void InputBackend::FingerDown(std::int64_t id, Vector2 position) { Push({EventKind::FingerDown, id, position}); }
void InputBackend::FingerMove(std::int64_t id, Vector2 position) { Push({EventKind::FingerMove, id, position}); }
void InputBackend::FingerUp(std::int64_t id, Vector2 position) { Push({EventKind::FingerUp, id, position}); }
void InputBackend::FingerCancel(std::int64_t id) { Push({EventKind::FingerCancel, id}); }
void InputBackend::MouseMove(Vector2 position) { Push({EventKind::MouseMove, 0, position}); }
void InputBackend::MouseButtonDown(int button) { Push({EventKind::MouseDown, button}); }
void InputBackend::MouseButtonUp(int button) { Push({EventKind::MouseUp, button}); }
void InputBackend::MouseWheel(Vector2 delta) { Push({EventKind::MouseWheel, 0, delta}); }
void InputBackend::KeyDown(KeyCode key) { Push({EventKind::KeyDown, 0, {}, key}); }
void InputBackend::KeyRepeat(KeyCode key) { Push({EventKind::KeyRepeat, 0, {}, key}); }
void InputBackend::KeyUp(KeyCode key) { Push({EventKind::KeyUp, 0, {}, key}); }
void InputBackend::Text(std::string_view utf8) { Push({EventKind::Text, 0, {}, KeyCode::None, std::string(utf8)}); }
void InputBackend::FocusLost() { Push({EventKind::FocusLost}); }

void InputBackend::BeginFrame(float unscaledDeltaTime) {
  Backend& s = State();
  s.clock += unscaledDeltaTime;

  // Fingers that ended last frame are gone; the others start the frame where they are.
  std::erase_if(s.fingers, [](const Finger& f) { return !f.Down(); });
  if (s.hasPrimaryTouch && !FindFinger(s.primaryTouch, false)) s.hasPrimaryTouch = false;
  for (Finger& f : s.fingers) {
    f.frameStart = f.touch.position;
    f.changedThisFrame = false;
    f.touch.phase = TouchPhase::Stationary;
  }
  s.pressed.reset();
  s.released.reset();
  s.keysChanged.reset();
  s.keysWaiting.reset();
  s.mouseChanged = false;
  s.frameStartMouse = s.mouse;
  s.wheel = Vector2::zero();
  s.text.clear();

  std::vector<RawEvent> events = std::move(s.waiting);
  s.waiting.clear();
  events.insert(events.end(), std::make_move_iterator(s.queue.begin()), std::make_move_iterator(s.queue.end()));
  s.queue.clear();
  ApplyAll(events, s.waiting);

  SettleFingers(unscaledDeltaTime);
  Publish(unscaledDeltaTime);
}

int InputBackend::PendingEventCount() { return static_cast<int>(State().queue.size() + State().waiting.size()); }

void InputBackend::Reset() {
  State() = Backend();
  InputState::Current() = InputState();
}

}  // namespace engine
