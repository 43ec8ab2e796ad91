#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/assets/asset_loaders.h"
#include "engine/core/world.h"

namespace engine {

void RegisterAnimationTypes() {
  RegisterTypes<Animator>();
  AssetLoaders::Register<AnimationClip>({".anim"}, [](AssetFile& file) { return AnimationClip::Load(file); });
  AssetLoaders::Register<AnimatorController>({".controller"},
                                             [](AssetFile& file) { return AnimatorController::Load(file); });
  static bool installed = false;
  if (installed) return;
  installed = true;
  World::Get().AddHook(FramePhase::Animation, [] { Animator::StepAll(); });
}

}  // namespace engine
