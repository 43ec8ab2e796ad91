/*
 * Queues scene requests and carries them out in SceneRequests::Process, which reads a file, builds
 * its objects and activates them as a new scene. Synchronous requests take the three steps in one
 * call; asynchronous ones return after reading, so building falls in a later call, and they wait
 * again while their operation withholds activation. One static state holds the queue, the records
 * of scenes loaded from files and the parsed documents. A record keeps the asset ids that Build
 * pinned, which Unload either unpins or moves to the survivors' list. Records hold plain scene
 * pointers, so PruneRecords runs before they are dereferenced.
 */
#include "engine/assets/scene_manager.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/assets/asset_database.h"
#include "engine/assets/asset_hooks.h"
#include "engine/assets/content.h"
#include "engine/assets/project_settings.h"
#include "engine/assets/tree_builder.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Progress shown by an asynchronous load once its file is parsed (0.5) and once its objects are
// built and wait for activation (0.9).
constexpr float kProgressRead = 0.5f;
constexpr float kProgressBuilt = 0.9f;

/// A loaded scene that came from a file: its data (for settings) and the assets it pins.
struct SceneRecord {
  Scene* scene = nullptr;
  std::shared_ptr<DataDocument> doc;
  std::vector<uint64_t> uses;
  std::vector<Ref<GameObject>> roots;
  fs::path file;  ///< Where it was read from, so that it can be loaded again by name.
};

// Only asynchronous requests move through the stages, since they stay in the queue between calls;
// a synchronous one is finished in the call that takes it up.
enum class Stage { Queued, Read, Built };

struct Request {
  fs::path file;
  std::string name;
  int buildIndex = -1;
  LoadSceneMode mode = LoadSceneMode::Single;
  std::shared_ptr<detail::OperationState> op;  ///< Null for LoadScene.
  Stage stage = Stage::Queued;
  std::shared_ptr<DataDocument> doc;
  std::vector<Ref<GameObject>> roots;
  std::vector<uint64_t> uses;
};

struct SceneState {
  std::deque<Request> queue;
  std::vector<SceneRecord> records;
  std::vector<uint64_t> survivorUses;  ///< Pins kept for objects that outlived their scene.
  /// Scene files read so far, parsed, so that loading a scene again (a level's restart) reads nothing. An entry
  /// stands while its file keeps its size and time of change.
  struct ReadScene {
    std::shared_ptr<DataDocument> doc;
    std::uintmax_t size = 0;
    fs::file_time_type changed;
  };
  std::map<fs::path, ReadScene> read;
};

SceneState& State() {
  static SceneState state;
  return state;
}

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// The result is a fresh list, so a caller can unload scenes while walking through it.
std::vector<Scene*> LoadedScenes() {
  World& w = World::Get();
  std::vector<Scene*> out;
  for (Scene* s : w.scenes())
    if (s->live() && s->isLoaded() && s != &w.persistentScene()) out.push_back(s);
  return out;
}

void PruneRecords() {
  std::erase_if(State().records, [](const SceneRecord& r) { return !World::Get().HasScene(r.scene); });
}

// Fills in file, name and index, or logs and leaves the request unqueued. With two scenes listed,
// 0 and 1 pass. The negative test comes before the cast, because -1 as a size_t would be a huge
// number.
bool FindInBuildList(int buildIndex, Request& r) {
  const auto& scenes = ProjectSettings::Current().scenes;
  if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= scenes.size()) {
    Debug::LogError(fmt::format("scene {} is not in the build list ({} scenes in settings/project.json)", buildIndex,
                                scenes.size()));
    return false;
  }
  r.file = Content::Root() / scenes[static_cast<size_t>(buildIndex)];
  r.name = ProjectSettings::SceneName(scenes[static_cast<size_t>(buildIndex)]);
  r.buildIndex = buildIndex;
  return true;
}

// The build list wins over loose files: with "scenes/title.json" listed, both that path and
// "title" find it. Next come the name as a path under the content root, then the same with ".json"
// added, and last the files of scenes that are loaded now.
bool FindByName(std::string_view name, Request& r) {
  const auto& scenes = ProjectSettings::Current().scenes;
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i] == name || ProjectSettings::SceneName(scenes[i]) == name)
      return FindInBuildList(static_cast<int>(i), r);
  for (const fs::path& candidate : {Content::Root() / name, Content::Root() / (std::string(name) + ".json")}) {
    if (!IsFile(candidate)) continue;
    r.file = candidate;
    r.name = ProjectSettings::SceneName(name);
    r.buildIndex = -1;
    return true;
  }
  // A loaded scene that came from elsewhere (an example scene) loads again by its name.
  PruneRecords();
  for (const SceneRecord& loaded : State().records) {
    if (loaded.scene->name() != name || loaded.file.empty()) continue;
    r.file = loaded.file;
    r.name = loaded.scene->name();
    r.buildIndex = loaded.scene->buildIndex();
    return true;
  }
  Debug::LogError(
      fmt::format("scene '{}' is not in the build list, and there is no file {} under the content root", name, name));
  return false;
}

// Gives the request its document, from the cache or from disk. It returns false only after logging
// why.
bool Read(Request& r) {
  std::string error;
  std::error_code sizeError, timeError;
  const std::uintmax_t size = fs::file_size(r.file, sizeError);
  const fs::file_time_type changed = fs::last_write_time(r.file, timeError);
  auto& read = State().read;
  // The cached document counts only if both size and time could be read; a failed query gives no
  // value worth comparing.
  if (auto found = read.find(r.file); found != read.end() && !sizeError && !timeError && found->second.size == size &&
                                      found->second.changed == changed) {
    r.doc = found->second.doc;
    return true;
  }
  r.doc = Content::ReadDocument(r.file, error);
  if (!r.doc) {
    Debug::LogError(error);
    return false;
  }
  DataNode root = r.doc->Root();
  if (!root.IsObject() || !root["objects"].IsArray()) {
    Debug::LogError(root.Where() + ": a scene file is {\"objects\": [...], \"settings\": {...}}");
    return false;
  }
  for (const std::string& key : root.Keys())
    if (key != "objects" && key != "settings")
      Debug::LogError(root[key].Where() + ": unknown key '" + key + "' (a scene file has objects and settings)");
  // Reached only by documents of the right shape, so a malformed file is read and reported again
  // at the next request. Unknown keys are logged but do not stop the load.
  if (!sizeError && !timeError) read[r.file] = {r.doc, size, changed};
  return true;
}

// All roots are built before references are resolved, because an object may refer to a root that
// comes later in the list. The ids are taken after that step, since resolving a prefab reference
// can add to them.
void Build(Request& r) {
  detail::TreeBuilder builder;
  DataNode objects = r.doc->Root()["objects"];
  for (size_t i = 0; i < objects.Size(); ++i)
    if (GameObject* root = builder.BuildRoot(objects[i])) r.roots.emplace_back(root);
  builder.ResolveReferences();
  r.uses = builder.uses();
  detail::AssetDatabase::Instance().Pin(r.uses);
}

// Scenes without a record, which did not come from a file, are simply unloaded; the others first
// settle what happens to their pins.
void Unload(Scene& scene) {
  World& w = World::Get();
  SceneState& s = State();
  auto record =
      std::find_if(s.records.begin(), s.records.end(), [&](const SceneRecord& r) { return r.scene == &scene; });
  if (record != s.records.end()) {
    // Objects moved to DontDestroyOnLoad still show what their scene loaded.
    bool survivors = std::any_of(record->roots.begin(), record->roots.end(), [&](const Ref<GameObject>& root) {
      return root && root->scene() == &w.persistentScene();
    });
    // One surviving root is enough to keep the pins of the whole scene, as the record does not
    // tell which root uses which asset.
    if (survivors)
      s.survivorUses.insert(s.survivorUses.end(), record->uses.begin(), record->uses.end());
    else
      detail::AssetDatabase::Instance().Unpin(record->uses);
    s.records.erase(record);
  }
  w.UnloadScene(scene);
}

// Old scenes are unloaded before the new one is created, so the list of scenes to unload cannot
// contain it.
void Activate(Request& r) {
  World& w = World::Get();
  if (r.mode == LoadSceneMode::Single)
    for (Scene* old : LoadedScenes()) Unload(*old);
  Scene& scene = w.CreateScene(r.name, r.buildIndex, true);
  scene.SetPath(Content::DisplayPath(r.file));
  // An additive load leaves the active scene as it is, unless that is the persistent scene.
  if (r.mode == LoadSceneMode::Single || &w.activeScene() == &w.persistentScene()) w.SetActiveScene(scene);
  // The record is stored before any root wakes, so SettingsOf already finds the new scene's
  // settings from the objects' first callbacks.
  State().records.push_back({&scene, r.doc, r.uses, r.roots, r.file});
  // Every root is in place, held inactive, before the first of them wakes.
  std::vector<Ref<GameObject>> wake;
  for (const auto& ref : r.roots) {
    GameObject* root = ref.Get();
    // A built scene can wait several frames for its activation, and a root may be gone by then.
    if (!root) continue;
    // Only roots whose own flag is on are switched off and put on the wake list; a root the file
    // marks inactive moves over and stays inactive.
    if (root->activeSelf()) {
      root->SetActive(false);
      wake.emplace_back(root);
    }
    w.MoveRoot(*root, scene);
  }
  w.ActivateRoots(wake);
  SceneManager::sceneLoaded.Invoke(scene, r.mode);
}

void Enqueue(Request r) {
  detail::InstallAssetHooks();
  State().queue.push_back(std::move(r));
}

// The returned operation and the queued request share one state, so progress written in Process
// reaches the caller. A request with a null op is treated as synchronous.
AsyncOperation EnqueueAsync(Request r) {
  r.op = std::make_shared<detail::OperationState>();
  AsyncOperation operation(r.op);
  Enqueue(std::move(r));
  return operation;
}

}  // namespace

void detail::SceneRequests::Process() {
  // The number of requests is taken once at the start. With two queued, a third added while the
  // first activates stays in the queue when the loop ends.
  SceneState& s = State();
  PruneRecords();
  // Requests made while this runs (by the new scene's objects) wait for the next frame.
  for (size_t count = s.queue.size(); count > 0 && !s.queue.empty(); --count) {
    Request& front = s.queue.front();
    if (!front.op) {
      // The request leaves the queue before its objects wake, so code they run that changes the
      // queue does not touch it.
      Request r = std::move(front);
      s.queue.pop_front();
      if (Read(r)) {
        Build(r);
        Activate(r);
      }
      continue;
    }
    if (front.stage == Stage::Queued) {
      if (!Read(front)) {
        // The operation is finished even though reading failed, so code waiting on it is not left
        // hanging. The pointer is copied first because the pop destroys the request.
        auto op = front.op;
        s.queue.pop_front();
        AsyncOperation::Finish(op);
        continue;
      }
      front.stage = Stage::Read;
      front.op->progress = kProgressRead;
      return;  // building waits for a later frame; so do the requests behind this one
    }
    if (front.stage == Stage::Read) {
      Build(front);
      // Remembering the stage keeps a load that is held back from being built and pinned again in
      // each later call.
      front.stage = Stage::Built;
      front.op->progress = kProgressBuilt;
    }
    // A load held back here also holds up everything queued behind it, synchronous requests
    // included.
    if (!front.op->allowSceneActivation) return;
    Request r = std::move(front);
    s.queue.pop_front();
    Activate(r);
    AsyncOperation::Finish(r.op);
  }
}

void detail::SceneRequests::Reset() {
  SceneState& s = State();
  AssetDatabase& db = AssetDatabase::Instance();
  // A request that was built but not activated owns pins and roots that belong to no loaded scene,
  // so both are released here. For one not yet built the two lists are empty.
  for (const Request& r : s.queue) {
    db.Unpin(r.uses);
    for (const auto& root : r.roots)
      if (GameObject* g = root.Get()) DestroyImmediate(g);
  }
  s.queue.clear();
  s.records.clear();
  s.survivorUses.clear();
  s.read.clear();
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(ProjectSettings::Current().scenes.size()); }

int SceneManager::sceneCount() { return static_cast<int>(LoadedScenes().size()); }

Scene& SceneManager::GetSceneAt(int index) {
  std::vector<Scene*> scenes = LoadedScenes();
  if (index < 0 || static_cast<size_t>(index) >= scenes.size())
    throw IndexOutOfRangeError(fmt::format("scene index {} is out of range ({} scenes loaded)", index, scenes.size()));
  return *scenes[static_cast<size_t>(index)];
}

Scene& SceneManager::GetActiveScene() { return World::Get().activeScene(); }

void SceneManager::SetActiveScene(Scene& scene) { World::Get().SetActiveScene(scene); }

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
  // Scenes loaded from outside the build list carry the index -1, so asking for -1 must not match
  // one of them.
  if (buildIndex < 0) return nullptr;
  for (Scene* s : LoadedScenes())
    if (s->buildIndex() == buildIndex) return s;
  return nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (Scene* s : LoadedScenes())
    if (s->name() == name) return s;
  return nullptr;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  Request r;
  r.mode = mode;
  if (FindInBuildList(buildIndex, r)) Enqueue(std::move(r));
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  Request r;
  r.mode = mode;
  if (FindByName(name, r)) Enqueue(std::move(r));
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  Request r;
  r.mode = mode;
  // The reason is already logged; the caller gets a default operation with no request behind it.
  if (!FindInBuildList(buildIndex, r)) return {};
  return EnqueueAsync(std::move(r));
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  Request r;
  r.mode = mode;
  if (!FindByName(name, r)) return {};
  return EnqueueAsync(std::move(r));
}

DataNode SceneManager::SettingsOf(const Scene& scene) {
  // Scenes that did not come from a file have no record and give a missing node.
  PruneRecords();
  for (const SceneRecord& r : State().records)
    if (r.scene == &scene && r.doc) return r.doc->Root()["settings"];
  return {};
}

}  // namespace engine
