#pragma once
// The title's backdrop: the two layers of the resume world's background, loaded by key one after the
// other and handed back when the scene is left.
#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"

namespace screens {

class ThemedBackground final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ThemedBackground>& type);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { ReleaseSprites(); }

  /// Shows the resume world's two layers; done when both are on their images. A failed load ends it
  /// with the load's error, leaving what is already shown.
  engine::Task<> LoadAsync();
  /// SceneLeaving, or destruction before it: hands back each layer this component loaded, once.
  void ReleaseSprites();

  engine::Ref<engine::ui::Image> firstLayerImage;
  engine::Ref<engine::ui::Image> secondLayerImage;
  int world = 0;

 private:
  engine::Task<> LoadLayer(std::string key, engine::Ref<engine::ui::Image> image, int slot);

  engine::Ref<engine::Sprite> loaded[2];  ///< What this component loaded for each layer, until released.
};

}  // namespace screens
