#pragma once
// One page of the paged menu. Its mode is its sibling index less one: 0 shows the main levels of
// every unlocked world, 1 the extra levels of the open worlds whose extra levels are unlocked and
// hold a reward. It builds a world card a qualifying world, then the page's card carousel, and
// switches between the grid of cards and the carousel.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/task.h"
#include "engine/core/type_info.h"

namespace screens {

class LevelCardCarousel;
class MenuPagesScreen;

class SaveDrivenPanel final : public engine::Behaviour {
 public:
  static constexpr int kMainMode = 0;
  static constexpr int kExtraMode = 1;

  static void Describe(engine::TypeInfo<SaveDrivenPanel>& type);

  /// Builds the page once: a second call while a build is under way or after it does nothing.
  engine::Task<> Build();
  /// Shows the carousel instead of the grid, on the card of that running index.
  void ShowCarousel(int cardIndex);
  /// Shows the grid of world cards again (the carousel's back button).
  void ShowGrid();
  /// Whether a world's card goes on this page.
  static bool WorldQualifies(int mode, int world);

  int CardCounter() const { return cardCounter; }
  void SetCardCounter(int value) { cardCounter = value; }
  bool IsBuilt() const { return built; }
  MenuPagesScreen* PagesScreen() const;
  int Mode() const { return mode; }

  engine::Ref<engine::Transform> gridParent;
  engine::Ref<engine::GameObject> gridCardPrefab;
  engine::Ref<LevelCardCarousel> carousel;
  engine::Ref<MenuPagesScreen> pagesScreen;
  engine::Ref<engine::GameObject> carouselRoot;
  engine::Ref<engine::GameObject> gridRoot;
  int mode = 0;
  int cardCounter = 0;  ///< Running index of the level cards the world cards have made.
  bool built = false;

 private:
  bool buildStarted_ = false;
};

}  // namespace screens
