/*
 * Registers the animation components and the loaders for clip and controller files, then hooks the
 * step that moves them all once a frame.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/particle_system_renderer.h"
#include "engine/animation/trail_renderer.h"
#include "engine/assets/asset_loaders.h"
#include "engine/core/world.h"

namespace engine {

void RegisterAnimationTypes() {
  RegisterTypes<Animator, Animation, ParticleSystem, ParticleSystemRenderer, TrailRenderer>();
  AssetLoaders::Register<AnimationClip>({".anim"}, [](AssetFile& file) { return AnimationClip::Load(file); });
  AssetLoaders::Register<AnimatorController>({".controller"},
                                             [](AssetFile& file) { return AnimatorController::Load(file); });
  // Later calls register the types and loaders again but stop here, because a second hook would
  // step every player twice a frame.
  static bool installed = false;
  if (installed) return;
  installed = true;
  World::Get().AddHook(FramePhase::Animation, [] {
    Animator::StepAll();
    Animation::StepAll();
    ParticleSystem::StepAll();
    TrailRenderer::StepAll();  // last, so that it sees where animation left its objects
  });
}

}  // namespace engine
