#pragma once
// One a menu scene: keeps two shared sprites loaded by key while the scene lives (the completed badge
// and the star of the result panel) and hands them back when the scene is left.
#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite.h"

namespace screens {

class MenuScreenRoot final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<MenuScreenRoot>&) {}

  /// The live root of the current scene, or null.
  static MenuScreenRoot* Instance() { return instance_.Get(); }
  engine::Ref<engine::Sprite> FirstSprite() const { return firstSprite; }
  engine::Ref<engine::Sprite> SecondSprite() const { return secondSprite; }

  void OnEnable() override;
  void OnDisable() override;
  /// Becomes the instance, unless another lives: then its object goes. Loads the two sprites in turn.
  void Start() override { (void)StartAsync(); }
  void OnDestroy() override { ReleaseSprites(); }
  /// SceneLeaving, or destruction before it: hands each loaded sprite back once.
  void ReleaseSprites();

 private:
  engine::Task<> StartAsync();

  static inline engine::Ref<MenuScreenRoot> instance_;
  engine::Ref<engine::Sprite> firstSprite;
  engine::Ref<engine::Sprite> secondSprite;
};

}  // namespace screens
