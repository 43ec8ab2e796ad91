#pragma once
// Loading scenes from files. The build list comes from the project settings ("scenes", paths
// under the content root; a scene's name is its file name without extension). A scene file is
//   { "objects": [ ...root objects, as in tree_builder.h... ], "settings": { ... } }
// A load never happens inside the call that asks for it: LoadScene takes effect in the frame's
// SceneChange phase, LoadSceneAsync reads the file in one frame's SceneChange phase and builds
// and activates it in a later one. The new scene is built whole, references resolved, before
// any of its objects wakes; in single mode every other loaded scene is unloaded first (OnDisable
// and OnDestroy), except the objects moved to DontDestroyOnLoad.
#include <string>
#include <string_view>

#include "engine/assets/async_operation.h"
#include "engine/core/data_node.h"
#include "engine/core/event.h"
#include "engine/core/scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  static int sceneCountInBuildSettings();
  /// Loaded scenes, not counting the one of objects that survive loads.
  static int sceneCount();
  static Scene& GetSceneAt(int index);
  static Scene& GetActiveScene();
  static void SetActiveScene(Scene& scene);
  /// A loaded scene, or null.
  static Scene* GetSceneByBuildIndex(int buildIndex);
  static Scene* GetSceneByName(std::string_view name);

  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  /// By build-list name or path; a path under the content root that is not in the list works too.
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

  /// The "settings" object of a loaded scene's file; missing when it has none.
  static DataNode SettingsOf(const Scene& scene);

  /// Raised after a loaded scene's objects are awake and enabled, before their Start.
  static inline Event<Scene&, LoadSceneMode> sceneLoaded;
};

namespace detail {
/// The queue of requested scene loads, worked off in the SceneChange phase.
class SceneRequests {
 public:
  static void Process();
  /// Forgets queued requests and loaded-scene records (the scenes themselves stay).
  static void Reset();
};
}  // namespace detail

}  // namespace engine
