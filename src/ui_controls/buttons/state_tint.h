#pragma once
// Colours whatever its object shows by two flags, each frame: white, yellow with FlagB, green with FlagA (which
// wins). The colour goes to the sprite renderer, else the text, else the image, else the renderer's material.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ui_controls {

class StateTint : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<StateTint>& type);

  void Awake() override;
  void Update() override;
  /// The colour the flags give.
  engine::Color TintColor() const;
  void SetFlagA(bool value) { FlagA = value; }
  void SetFlagB(bool value) { FlagB = value; }

  // Plain values; the colour follows on the next frame.
  bool FlagA = false;  ///< Shows green; wins over FlagB.
  bool FlagB = false;  ///< Shows yellow.

 private:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::Text> text;
  /// The renderer's own copy of its material, so that tinting it leaves other users of the material alone.
  std::unique_ptr<engine::Material> ownMaterial;
};

}  // namespace ui_controls
