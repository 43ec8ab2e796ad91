#pragma once
// The hub of the world and level selection: one world at a time, its level grid in a vertical scroll view,
// its background and its star and level counters. Level buttons open the level panel through it, the world
// lists change the world through it, and the variant toggle flips it between main and extra levels.
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/random_clip_player.h"
#include "gameplay/level/world_content_picker.h"
#include "ui_controls/scrolling/scroll_rect_tween_mover.h"

namespace screens {

class LevelGridPanel;
class LevelListPanel;
class RectViewportMapper;
class WorldListPager;
class WorldListScreen;

class ChapterSelectScreen final : public engine::Behaviour {
 public:
  static constexpr std::string_view kNoButtonLog = "ChapterSelectScreen: world ";
  static constexpr std::string_view kNoButtonLog2 = " has no button for level ";
  static constexpr std::string_view kNoButtonLog3 = "; showing the first one";
  /// Screens narrower than 9:16 show the pages larger.
  static constexpr float kNarrowAspect = 0.5625f;
  static constexpr float kNarrowScale = 1.1f;

  static void Describe(engine::TypeInfo<ChapterSelectScreen>& type);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { (void)StartAsync(); }
  void Update() override { UpdateBackKey(); }

  void ShowPage(int world);
  void SelectLevel(int level);
  void OpenLevel(int level) { (void)OpenLevelAsync(level); }
  void ToggleVariant();

  void Back();
  void OpenWorldList();
  void OpenPages();

  int CurrentPage() const { return currentPage; }
  int PreviousPage() const { return previousPage; }
  int CurrentLevel() const { return currentLevel; }
  bool VariantView() const { return variantView; }
  engine::GameObject* WorldListPopupObject() const { return worldListPopupObject.Get(); }
  ui_controls::ScrollRectTweenMover* ScrollMover() const { return scrollMover.Get(); }
  foundation::RandomClipPlayer* ClickPlayer() const { return clickPlayer.Get(); }
  bool SuppressWorldButtonClick() const { return suppressWorldButtonClick; }
  void SetSuppressWorldButtonClick(bool on) { suppressWorldButtonClick = on; }
  const std::vector<engine::Ref<engine::Sprite>>& WorldBackgrounds() const { return worldBackgrounds; }
  engine::ui::Image* BackgroundImage() const { return backgroundImage.Get(); }

  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::GameObject> worldListPopupObject;
  engine::Ref<engine::GameObject> levelPanelObject;
  engine::Ref<engine::ui::Text> starsCounterText;
  engine::Ref<WorldListPager> worldListPager;
  engine::Ref<WorldListScreen> worldListScreen;
  engine::Ref<LevelListPanel> levelListPanel;
  engine::Ref<engine::ui::Text> levelsCounterText;
  engine::Ref<engine::GameObject> tutorialLockedObject;
  engine::Ref<engine::GameObject> extraLevelsMarker;
  engine::Ref<engine::GameObject> tutorialDoneObject;
  engine::Ref<engine::GameObject> tutorialPanelObject;
  engine::Ref<engine::GameObject> backBlockingObject;
  engine::Ref<engine::GameObject> backButtonObject;
  engine::Ref<foundation::RandomClipPlayer> clickPlayer;
  engine::Ref<engine::Transform> pagesContainer;
  engine::Ref<engine::ui::Image> backgroundImage;
  std::vector<engine::Ref<engine::Transform>> pages;
  std::vector<engine::Ref<LevelGridPanel>> levelGrids;
  std::vector<engine::Ref<engine::Sprite>> worldBackgrounds;
  engine::Vector2 lastScrollPosition;
  engine::Ref<ui_controls::ScrollRectTweenMover> scrollMover;
  engine::Ref<RectViewportMapper> viewportMapper;
  engine::Ref<gameplay::WorldContentPicker> contentPicker;
  int currentPage = 0;
  int previousPage = 0;
  int currentLevel = 0;
  int levelCount = 0;
  bool initialising = true;
  bool suppressWorldButtonClick = false;
  bool variantView = false;

 private:
  engine::Task<> StartAsync();
  engine::Task<> OpenLevelAsync(int level);
  engine::Task<> LoadWorldBackgroundsAsync();
  void UpdateCounters();
  void RefreshResumePoint();
  void ReleaseAssets();
  void ReleaseOverlayOrContinue();
  void OpenStartLevel();
  void UpdateBackKey();
  /// The level grid of the current world, or null while there is none.
  LevelGridPanel* CurrentGrid() const;
  /// The first level of the view: 0, or the first extra level.
  int FirstLevelOfView() const;
  void ScrollToLevel(int level, bool animate);
  void ScrollTo(engine::Vector2 position, bool animate);
  void PlayClickThenLoad(int scene);

  /// The first background, loaded for the world the screen opened on; the list takes it at that world's place.
  engine::Ref<engine::Sprite> startBackground;
  int startWorld = 0;
  /// The scene is being left: a background that arrives now is handed back at once.
  bool leaving = false;
};

}  // namespace screens
