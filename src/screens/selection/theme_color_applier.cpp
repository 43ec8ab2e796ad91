/*
 * Inverts the colours of this object and its direct children whenever the world view flips. Start
 * collects the images and texts once, and Apply then runs on each toggle event and each time the
 * object is enabled again.
 */
#include "screens/selection/theme_color_applier.h"

#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"

namespace screens {

using foundation::GameEvent;
using foundation::GameEventBus;

void ThemeColorApplier::Listen(bool on) {
  // Keeps subscriptions paired: Start and OnEnable may both ask to listen, but only a change
  // registers.
  if (on == listening) return;
  listening = on;
  if (on)
    GameEventBus::StartListening(GameEvent::VariantToggled, {this, &ThemeColorApplier::Apply});
  else
    GameEventBus::StopListening(GameEvent::VariantToggled, {this, &ThemeColorApplier::Apply});
}

void ThemeColorApplier::Start() {
  Listen(true);
  const auto collect = [this](engine::GameObject& object) {
    if (auto* image = object.GetComponent<engine::ui::Image>()) images.emplace_back(image);
    if (auto* text = object.GetComponent<engine::ui::Text>()) texts.emplace_back(text);
  };
  collect(gameObject());
  // Direct children only; deeper descendants keep their colours.
  for (int i = 0; i < transform().childCount(); ++i) collect(transform().GetChild(i).gameObject());
  started = true;
  Apply();
}

void ThemeColorApplier::OnEnable() {
  // Before Start nothing has been collected, and Start applies the view itself.
  if (!started) return;
  Listen(true);
  Apply();
}

void ThemeColorApplier::OnDisable() { Listen(false); }

void ThemeColorApplier::Apply() {
  const bool variant = foundation::GameManager::Instance()->worldVariant;
  // Inverting twice restores the colour (0.2 becomes 0.8, then 0.2 again), so a repeated call for
  // the same view must change nothing.
  if (inverted == variant) return;
  inverted = variant;
  for (auto& image : images) {
    if (!image) continue;
    const engine::Color c = image->color();
    image->SetColor({1 - c.r, 1 - c.g, 1 - c.b, c.a});
  }
  for (auto& text : texts) {
    if (!text) continue;
    const engine::Color c = text->color();
    text->SetColor({1 - c.r, 1 - c.g, 1 - c.b, 1});
  }
}

}  // namespace screens
