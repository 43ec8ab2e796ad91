/*
 * Picks a colour from two flags and writes it in Update to the first kind of component found.
 * Awake looks up the sprite renderer, image and text once, while the plain renderer is looked up
 * each frame as the last resort.
 */
#include "ui_controls/buttons/state_tint.h"

#include "engine/core/game_object.h"
#include "engine/graphics/renderer.h"

namespace ui_controls {

void StateTint::Describe(engine::TypeInfo<StateTint>& type) {
  type.Field("FlagA", &StateTint::FlagA)
      .Field("FlagB", &StateTint::FlagB)
      .Method("SetFlagA", &StateTint::SetFlagA)
      .Method("SetFlagB", &StateTint::SetFlagB);
}

void StateTint::Awake() {
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  image = GetComponent<engine::ui::Image>();
  text = GetComponent<engine::ui::Text>();
}

engine::Color StateTint::TintColor() const {
  // FlagA is tested first, so both flags together give green.
  if (FlagA) return engine::Color::green();
  if (FlagB) return engine::Color::yellow();
  return engine::Color::white();
}

void StateTint::Update() {
  const engine::Color color = TintColor();
  if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) {
    sprite->color = color;
  } else if (engine::ui::Text* label = text.Get()) {
    label->SetColor(color);
  } else if (engine::ui::Image* picture = image.Get()) {
    picture->SetColor(color);
  } else if (auto* renderer = GetComponent<engine::Renderer>()) {
    // Copies the material on first use, and again if something else has since given the renderer
    // another one. Otherwise the same copy is recoloured each frame. A renderer with no material
    // gets a new default one.
    if (!ownMaterial || renderer->material.Get() != ownMaterial.get()) {
      ownMaterial = renderer->material ? std::make_unique<engine::Material>(*renderer->material)
                                       : std::make_unique<engine::Material>();
      renderer->material = ownMaterial.get();
    }
    ownMaterial->SetColor(color);
  }
}

}  // namespace ui_controls
