/*
 * Lets a script tap, hover over and check UI objects by name, and play at random for a while. The
 * helpers turn an object into a screen point and ask the event system what a tap there would
 * reach; the commands then act through the Player's strokes, drags and pointer. Click, the buttons
 * state and monkey judge a tap by that same raycast, so an object covered by another counts as out
 * of reach. A command that fails returns false and leaves its reason in the error string.
 */
#include "ui_commands.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <random>

#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"

namespace playtest {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vector2;

namespace {

/// Frames a hover lasts: the move, and the physics steps that see where it went.
constexpr int kHoverFrames = 6;

/// The centre of a UI object on the screen, or false when it is not a UI object.
bool ScreenCentre(GameObject& object, Vector2& out) {
  auto* rect = object.GetComponent<ui::RectTransform>();
  if (!rect) return false;
  auto corners = rect->GetWorldCorners();
  // Corners 0 and 2 lie opposite each other, so their midpoint is the centre even of a rotated
  // rectangle.
  engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  const engine::Camera* camera = nullptr;
  if (auto* canvas = object.GetComponentInParent<ui::Canvas>()) {
    ui::Canvas& root = canvas->rootCanvas();
    // The root canvas decides how the whole tree is drawn, so a nested canvas's own mode is not
    // asked. The camera stays null for an overlay canvas and for an object under no canvas.
    if (root.renderMode() != ui::RenderMode::ScreenSpaceOverlay) camera = root.worldCamera.Get();
  }
  out = ui::RectTransformUtility::WorldToScreenPoint(camera, centre);
  return true;
}

/// The object that a tap at `point` would reach, or null.
GameObject* TapReceiver(Vector2 point) {
  ui::EventSystem* events = ui::EventSystem::current();
  if (!events) return nullptr;
  ui::PointerEventData data(events);
  data.position = point;
  std::vector<ui::RaycastResult> hits;
  events->RaycastAll(data, hits);
  if (hits.empty()) return nullptr;
  // Just the front hit counts: when it has no click handler the answer is null, even if a button
  // lies behind it.
  return ui::ExecuteEvents::GetEventHandler<ui::IPointerClickHandler>(hits.front().gameObject.Get());
}

/// True when a tap at the object's centre reaches the object itself.
bool Clickable(GameObject& object, Vector2& point) {
  if (!object.activeInHierarchy() || !ScreenCentre(object, point)) return false;
  GameObject* receiver = TapReceiver(point);
  // Both sides go through the same handler lookup, so a hit on another object, such as a label,
  // still counts if it resolves to the same handler. The null test keeps two missing handlers from
  // comparing equal.
  return receiver && receiver == ui::ExecuteEvents::GetEventHandler<ui::IPointerClickHandler>(&object);
}

/// What `click` accepts now: active, interactable selectables that a tap reaches.
std::vector<GameObject*> Buttons() {
  std::vector<GameObject*> out;
  for (ui::Selectable* s : ui::Selectable::allSelectablesArray()) {
    Vector2 point;
    // The raycast comes last, after the cheaper tests have dropped disabled objects. The point is
    // discarded here; a caller that wants to tap works it out again.
    if (s->isActiveAndEnabled() && s->IsInteractable() && Clickable(s->gameObject(), point))
      out.push_back(&s->gameObject());
  }
  return out;
}

}  // namespace

void AddUiCommands(Player& player) {
  player.AddCommand("click", "click NAME", [](Player& p, const Player::Args& a, std::string& error) {
    if (a.size() < 2) {
      error = "click what?";
      return false;
    }
    GameObject* target = FindNamed(a[1]);
    if (!target) {
      error = fmt::format("no active object is called '{}'", a[1]);
      return false;
    }
    Vector2 point;
    if (!ScreenCentre(*target, point)) {
      error = fmt::format("'{}' is not a UI object", a[1]);
      return false;
    }
    GameObject* receiver = TapReceiver(point);
    // Checked before anything is pressed, so a covered target fails the command instead of tapping
    // whatever covers it.
    if (receiver != ui::ExecuteEvents::GetEventHandler<ui::IPointerClickHandler>(target)) {
      error = fmt::format("a tap at its centre would reach {} instead",
                          receiver ? "'" + receiver->DebugPath() + "'" : std::string("nothing"));
      return false;
    }
    p.Stroke({point});
    return true;
  });

  player.AddCommand("hover", "hover X Y | hover NAME", [](Player& p, const Player::Args& a, std::string& error) {
    Vector2 point;
    // The word count picks the form: "hover 100" looks for an object named 100, while "hover 100
    // 200" is a position in pixels.
    if (a.size() == 2) {
      GameObject* target = FindNamed(a[1]);
      if (!target || !ScreenCentre(*target, point)) {
        error = fmt::format("no active UI object is called '{}'", a[1]);
        return false;
      }
    } else {
      double x, y;
      if (!NumberArg(a, 1, x, error) || !NumberArg(a, 2, y, error)) return false;
      point = Vector2(static_cast<float>(x), static_cast<float>(y));
    }
    // The mouse moves with no button held, and the world sees it before the next command.
    p.pointer().Hover(point);
    for (int i = 0; i < kHoverFrames; ++i) p.Frame();
    return true;
  });

  player.AddCommand("expect", "expect NAME TEXT", [](Player&, const Player::Args& a, std::string& error) {
    if (a.size() < 3) {
      error = "expect NAME TEXT: the text that object NAME must show";
      return false;
    }
    GameObject* target = FindNamed(a[1]);
    // The text may sit on a child, so a button can be named to check its label. A missing object
    // and one without a text end in the same error.
    auto* text = target ? target->GetComponentInChildren<ui::Text>() : nullptr;
    if (!text) {
      error = fmt::format("no active object '{}' shows a text", a[1]);
      return false;
    }
    std::string wanted;
    // The words are joined again with single spaces: "expect Title Level 3" looks for "Level 3",
    // however widely the script spaced it.
    for (size_t i = 2; i < a.size(); ++i) wanted += (i > 2 ? " " : "") + a[i];
    // A part of the shown text is enough, so "Level 3" is also found in "Level 30".
    if (text->text().find(wanted) == std::string::npos) {
      error = fmt::format("'{}' shows \"{}\", not \"{}\"", a[1], text->text(), wanted);
      return false;
    }
    return true;
  });

  player.AddState([](Player&, StateWriter& w) {
    std::string names = "[";
    // The string already holds the opening bracket, so a length above 1 means a name came before
    // and a comma is due. With no buttons the value is [].
    for (GameObject* b : Buttons()) names += (names.size() > 1 ? "," : "") + StateWriter::Quote(b->name());
    w.Add("buttons", names + "]");
  });

  // One stream for the whole script, so that monkeys in a repeat go on where the last one stopped.
  auto stream = std::make_shared<std::optional<std::mt19937>>();
  player.AddCommand("monkey", "monkey S", [stream](Player& p, const Player::Args& a, std::string& error) {
    double seconds;
    if (!NumberArg(a, 1, seconds, error)) return false;
    // Seeded when the first monkey runs, not when the command is registered; later ones draw on
    // from the same generator, and the seed is not read again.
    if (!*stream) stream->emplace(p.seed());
    std::mt19937& random = **stream;
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    Vector2 size = p.screenSize();
    auto anywhere = [&] { return Vector2(uniform(0, size.x), uniform(0, size.y)); };
    // The time is compared between rounds, so the last action and its pause may run past the end.
    // Zero or negative seconds play no round and still succeed.
    const double end = p.elapsed() + seconds;
    while (p.elapsed() < end) {
      float roll = uniform(0, 1);
      // Listed afresh each round, because the previous action may have closed or destroyed what
      // was there.
      std::vector<GameObject*> buttons = Buttons();
      // Whatever might end the program is left alone.
      std::erase_if(buttons, [](GameObject* b) { return b->name().find("Quit") != std::string::npos; });
      Vector2 point;
      // With buttons on screen, the roll gives 40% button taps, 20% taps anywhere, 10% double
      // taps, 15% quick drags and 15% slow ones. Without buttons, a roll below 0.4 falls through
      // to the next branch, so taps anywhere make up 60%.
      if (roll < 0.4f && !buttons.empty()) {
        GameObject* b = buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(random)];
        // This call also fills in the point to tap; if the button is out of reach, the round just
        // waits.
        if (Clickable(*b, point)) p.Stroke({point});
      } else if (roll < 0.6f) {
        p.Stroke({anywhere()});
      } else if (roll < 0.7f) {
        Vector2 at = anywhere();
        // Both taps use one stored position, since a second draw would land elsewhere.
        p.Stroke({at});
        p.Stroke({at});
      } else if (roll < 0.85f) {
        p.Drag(anywhere(), anywhere(), uniform(0.05f, 0.15f));
      } else {
        p.Drag(anywhere(), anywhere(), uniform(0.4f, 1.2f));
      }
      p.Wait(uniform(0.05f, 0.5f));
    }
    return true;
  });
}

}  // namespace playtest
