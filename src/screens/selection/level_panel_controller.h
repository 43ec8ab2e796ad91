#pragma once
// One level button of a grid: it works out its level from its place, hides itself while the level is locked,
// shows the number, a reward mark and three stars coloured from the level's rating, and opens the level panel.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/text.h"
#include "foundation/audio/random_clip_player.h"

namespace screens {

class ChapterSelectScreen;

class LevelPanelController final : public engine::Behaviour {
 public:
  using Palette = std::array<engine::Color, 4>;
  /// [0] highlight, [1] foreground, [2] unearned star, [3] the button's background.
  static constexpr Palette kMainPalette = {engine::Color{0, 1, 1, 1}, engine::Color{1, 1, 1, 1},
                                           engine::Color{0.5f, 0.5f, 0.5f, 1}, engine::Color{0, 0, 0, 1}};
  static constexpr Palette kExtraPalette = {engine::Color{1, 0, 0, 1}, engine::Color{0, 0, 0, 1},
                                            engine::Color{0.5f, 0.5f, 0.5f, 1}, engine::Color{1, 1, 1, 1}};

  static void Describe(engine::TypeInfo<LevelPanelController>& type);

  void OnEnable() override;
  void OnDisable() override;
  /// A hidden button heard no SceneLeaving: it hands its sprites back here.
  void OnDestroy() override { ReleaseSprites(); }
  void Setup(int world) { (void)SetupAsync(world); }
  void LoadStars(int world) { (void)LoadStarsAsync(world); }
  void ReleaseSprites();

  bool Unlocked() const { return unlocked; }
  int Level() const { return level; }

  bool unlocked = false;
  bool inExtraContainer = false;
  int level = 0;
  engine::Ref<engine::ui::Text> numberText;
  engine::Ref<engine::GameObject> rewardMarker;
  engine::Ref<engine::Transform> container;
  Palette extraPalette = kExtraPalette;
  Palette mainPalette = kMainPalette;
  Palette palette{};
  engine::Ref<engine::Sprite> rewardSprite;
  engine::Ref<engine::Sprite> starSprite;

 private:
  engine::Task<> SetupAsync(int world);
  engine::Task<> LoadStarsAsync(int world);
  void OnClick();
  /// Kept by the click listener.
  engine::Ref<ChapterSelectScreen> screen;
  engine::Ref<foundation::RandomClipPlayer> clickPlayer;
};

}  // namespace screens
