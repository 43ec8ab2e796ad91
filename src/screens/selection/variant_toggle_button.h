#pragma once
// The button that flips the selection between a world's main levels and its extra levels.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"

namespace screens {

class ChapterSelectScreen;

class VariantToggleButton final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<VariantToggleButton>& type);
  void Start() override;
  void OnClick();

  engine::Ref<engine::GameObject> toggledObject;
  engine::Ref<ChapterSelectScreen> screen;
};

}  // namespace screens
