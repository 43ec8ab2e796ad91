#pragma once
// One page of the level panel: the level's title, a caption, its picture, a reward mark and its result, and
// the Play button that starts the level.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace screens {

class ChapterSelectScreen;
class LevelResultPanel;

class LevelPanelHeader final : public engine::Behaviour {
 public:
  static constexpr const char* kLoadFailed = "LevelPanelHeader: the page of world ";
  static constexpr const char* kLoadFailed2 = " could not load its pictures for level ";

  static void Describe(engine::TypeInfo<LevelPanelHeader>& type);

  void Setup(const std::string& levelName, int level);
  /// Loads the picture and the reward sprite once; later calls wait for nothing.
  engine::Task<> LoadAsync();
  void Play();
  void OnDestroy() override;

  engine::Ref<ChapterSelectScreen> screen;
  engine::Ref<LevelResultPanel> resultPanel;
  engine::Ref<engine::Transform> resultPanelTransform;
  engine::Ref<engine::ui::Image> pictureImage;
  engine::Ref<engine::ui::Text> titleText;
  int level = 0;
  engine::Ref<engine::GameObject> rewardObject;
  engine::Ref<engine::ui::Image> rewardImage;
  engine::Ref<engine::Sprite> rewardSprite;
  /// The loaded picture, handed back with the reward sprite.
  engine::Ref<engine::Sprite> pictureSprite;

 private:
  bool loadStarted = false;
};

}  // namespace screens
