#pragma once
// The menus' way of changing scenes: wait for the click sound (in real time, so it works while
// paused), then load. The caller plays the clip and starts the routine on one of its components:
//   StartCoroutine(GameFlowUtil::WaitForClipThenLoadScene(clicks->LastClip(), GameManager::LevelSelectSceneIndex()));
#include "engine/audio/audio_clip.h"
#include "engine/core/coroutine.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace foundation {

class GameFlowUtil {
 public:
  /// Waits the clip's length (no wait without a clip); leaving the gameplay scene for another
  /// unloads the theme content; raises SceneLeaving; loads the scene. Does nothing once the wait is
  /// over if another scene load is still under way.
  static engine::Coroutine WaitForClipThenLoadScene(engine::Ref<engine::AudioClip> clip, int buildIndex);
  /// Waits the clip's length in real time (no wait without a clip), then runs the action.
  static engine::Coroutine WaitForClipThenInvoke(engine::Ref<engine::AudioClip> clip, engine::Action<> action);
  /// The main camera's width over height is below `limit`.
  static bool IsScreenAspectBelow(float limit);
};

}  // namespace foundation
