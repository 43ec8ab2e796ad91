#pragma once
// The HUD's live star display: three star images showing the rating that the moves so far would
// earn. Within the best threshold all three take the perfect tint; otherwise the earned stars are
// white and the rest grey. It loads its one star picture by key and hands it back once, on leaving
// the scene or, at the latest, when it is destroyed.
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/list.h"
#include "engine/core/task.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "gameplay/level/level_session.h"

namespace screens {

class HudStarMeter final : public engine::Behaviour {
 public:
  static constexpr int kStarCount = 3;
  static constexpr engine::Color kPerfectColor{0, 1, 1, 1};
  static constexpr engine::Color kMissingColor{0.5f, 0.5f, 0.5f, 1};

  static void Describe(engine::TypeInfo<HudStarMeter>& type);

  HudStarMeter();
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { (void)RefreshAsync(); }
  void OnDestroy() override { ReleaseSprite(); }

  /// Binds the session and the images, loads the star picture, sets the tints and shows the rating.
  engine::Task<> RefreshAsync();
  /// Sprite and tint of every star from the current rating.
  void RefreshStars();
  /// Hands the loaded picture back; a second call, or one before the load, releases nothing.
  void ReleaseSprite();

  engine::List<engine::Ref<engine::ui::Image>> starImages;
  engine::List<engine::Ref<engine::Sprite>> starSprites;  ///< Perfect, earned, missing.
  engine::List<engine::Color> starColors;                 ///< Perfect tint, missing tint.
  engine::Ref<engine::Sprite> loadedSprite;
  engine::Ref<gameplay::LevelSession> levelSession;

 private:
  bool released = false;  ///< SceneLeaving came: a load finishing later hands its picture straight back.
};

}  // namespace screens
