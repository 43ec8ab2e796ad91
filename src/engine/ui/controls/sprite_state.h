#pragma once
#include "engine/core/field_codec.h"
#include "engine/core/ref.h"
#include "engine/graphics/sprite.h"

namespace engine::ui {

/// The sprites of a selectable's states for the sprite-swap transition; the normal state shows the image's own.
struct SpriteState {
  Ref<Sprite> highlightedSprite;
  Ref<Sprite> pressedSprite;
  Ref<Sprite> selectedSprite;
  Ref<Sprite> disabledSprite;

  static void Describe(RecordInfo<SpriteState>& record) {
    record.Field("highlightedSprite", &SpriteState::highlightedSprite)
        .Field("pressedSprite", &SpriteState::pressedSprite)
        .Field("selectedSprite", &SpriteState::selectedSprite)
        .Field("disabledSprite", &SpriteState::disabledSprite);
  }
};

}  // namespace engine::ui
