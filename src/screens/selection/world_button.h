#pragma once
// One world of the selection's world list: the world's label, its star progress in the current view and
// its icon. A tap shows that world and turns the world pager to it.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace screens {

class ChapterSelectScreen;
class WorldListPager;

class WorldButton final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<WorldButton>& type);

  void OnEnable() override;
  void OnDisable() override;
  void Awake() override { Bind(); }
  void Start() override;
  void OnDestroy() override { ReleaseIcon(); }

  /// Labels the button, wires its click sound, shows its progress and starts loading the world's icon.
  void Setup(const std::string& label, int world);
  void OnClick();
  void UpdateProgress();
  /// Hands the icon back, once; the image keeps showing it while it lasts.
  void ReleaseIcon();

  int World() const { return world; }
  const engine::Ref<engine::Sprite>& Icon() const { return icon; }

  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::ui::Text> labelText;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<ChapterSelectScreen> screen;
  engine::Ref<WorldListPager> pager;
  int world = 0;

 private:
  /// Not a member task, so that it finishes after the button is gone and can hand the late sprite back.
  static engine::Task<> LoadIconAsync(engine::Ref<WorldButton> owner, std::string key);
  /// The lookups of Awake; Setup runs them itself on a button made under an inactive parent.
  void Bind();
  void PlayClick();

  engine::Ref<engine::Sprite> icon;  ///< The keyed sprite this button holds, until ReleaseIcon.
  bool bound = false;
};

}  // namespace screens
