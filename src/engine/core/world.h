#pragma once
// The world: loaded scenes, the lifecycle of their objects, and the frame loop.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace engine {

/// The stages of a frame where other engine parts plug in, in frame order.
enum class FramePhase {
  Input,        ///< read devices or the scripted player
  FixedStep,    ///< after each fixed step's FixedUpdate: physics and its messages
  UIEvents,     ///< the event system
  Loads,        ///< finished asynchronous loads
  Animation,    ///< animators and particles
  Layout,       ///< UI layout and canvas rebuild
  Draw,         ///< drawing (then the immediate-mode GUI's OnGUI)
  GuiDraw,      ///< after OnGUI, also when not drawing: the immediate-mode GUI draws or drops what it was given
  AfterGui,     ///< presenting the frame
  SceneChange,  ///< a requested scene change
  Count
};

/// The immediate-mode GUI's events. Every frame sends OnGUI for a layout event and then for a repaint event.
enum class GuiEventType {
  Layout,   ///< measuring: drawing calls do nothing
  Repaint,  ///< drawing
};

class World {
 public:
  static World& Get();

  // Scenes.
  Scene& CreateScene(std::string name, int buildIndex = -1, bool live = true);
  /// Runs OnDisable and OnDestroy for every object of the scene, then removes it.
  void UnloadScene(Scene& scene);
  Scene& activeScene();
  void SetActiveScene(Scene& scene);
  /// The scene of objects that survive scene loads.
  Scene& persistentScene();
  /// A dormant scene for prefabs and other templates.
  Scene& templateScene();
  std::vector<Scene*> scenes() const;
  /// Whether the scene is still one of the world's, not unloaded.
  bool HasScene(const Scene* scene) const;
  /// Moves a root object (and its tree) to another scene.
  void MoveRoot(GameObject& root, Scene& to);

  // Frame loop.
  /// Runs one frame of `realSeconds` of real time (already measured or from a manual clock).
  void Step(double realSeconds);
  int AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(int id);
  /// When off, the Draw and AfterGui phases are skipped (a scripted run draws only for screenshots).
  void SetDrawing(bool on) { drawing_ = on; }
  bool drawing() const { return drawing_; }
  /// True while some enabled behaviour still waits for its Start.
  bool HasPendingStarts() const;
  /// How far drawing is between the last fixed step and the next (0..1), for interpolation.
  float fixedStepAlpha() const { return fixedAlpha_; }
  /// The event that OnGUI is being sent for; nullopt outside OnGUI.
  std::optional<GuiEventType> guiEvent() const { return guiEvent_; }
  /// A number that changes with every single OnGUI call, so the GUI can tell one behaviour's call from the next.
  uint64_t guiCall() const { return guiCall_; }
  /// The behaviour whose OnGUI runs, or null: the immediate-mode GUI tells one behaviour's controls from another's.
  const Behaviour* guiBehaviour() const { return guiBehaviour_; }

  /// Destroys every scene and object and resets the clock (tests, shutdown).
  void Reset();

  // Lifecycle, used by GameObject, Behaviour and Transform.
  void OnActiveChanged(GameObject& object);
  /// Activates a newly loaded scene's roots together: every tree counts as active before the first
  /// Awake, so that what wakes first already finds the objects that wake after it.
  void ActivateRoots(const std::vector<Ref<GameObject>>& roots);
  void OnEnabledChanged(Behaviour& behaviour);
  void Attach(GameObject& object, Component& component);
  void DestroyLater(Object& object, float delay);
  void DestroyNow(Object& object);
  void AddInvoke(Behaviour& behaviour, std::string name, float delay);
  /// Calls `f`, catching and logging whatever it throws with `context`'s path.
  template <class F>
  static void Guard(const Object& context, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      LogCaught(context, e.what());
    } catch (...) {
      LogCaught(context, "unknown exception");
    }
  }
  /// Visits active objects' components of the loaded live scenes in scene order; stop by returning false.
  void ForEachActiveComponent(const std::function<bool(Component&)>& visit) const;
  void ForEachActiveObject(const std::function<bool(GameObject&)>& visit) const;

 private:
  World();
  enum List { kStart, kUpdate, kFixedUpdate, kLateUpdate, kOnGUI };
  struct Invocation {
    Ref<Behaviour> target;
    std::string name;
    double when;
  };
  struct PendingDestroy {
    Ref<Object> target;
    double when;
  };
  struct Hook {
    int id;
    std::function<void()> fn;
  };

  static void LogCaught(const Object& context, const char* what);
  void Activate(GameObject& object);
  void MarkActive(GameObject& object);
  void EnableTree(GameObject& object);
  void Deactivate(GameObject& object);
  void EnableBehaviour(Behaviour& b);
  void DisableBehaviour(Behaviour& b);
  void AddToList(Behaviour& b, int list);
  void RemoveFromList(Behaviour& b, int list);
  void RemoveFromAllLists(Behaviour& b);
  template <class Message>
  void RunList(int list, Message message);
  void CompactList(int list);
  void RunPendingStarts();
  void RunInvokes();
  void SendGuiEvents();
  void RunHooks(FramePhase phase);
  void ProcessDestroys();
  /// Frees what was destroyed at once: kept until no code of the frame can still be running in it.
  void FreeDead();
  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  std::unique_ptr<GameObject> Detach(GameObject& object);

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  Scene* templates_ = nullptr;
  std::array<std::vector<Behaviour*>, Behaviour::kListCount> lists_;
  std::array<int, Behaviour::kListCount> iterating_{};
  std::array<bool, Behaviour::kListCount> holes_{};
  std::array<std::vector<Hook>, static_cast<size_t>(FramePhase::Count)> hooks_;
  std::vector<Hook> runningHooks_;  ///< RunHooks' copy of a phase's list, kept so that a frame allocates nothing.
  int nextHookId_ = 1;
  std::vector<Invocation> invokes_;
  std::vector<PendingDestroy> destroys_;
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  double accumulator_ = 0;
  float fixedAlpha_ = 0;
  bool drawing_ = true;
  bool unloadedScene_ = false;  ///< A scene went this frame: the heap gives back what it held, once freed.
  std::optional<GuiEventType> guiEvent_;
  uint64_t guiCall_ = 0;
  const Behaviour* guiBehaviour_ = nullptr;
};

// The engine's object functions.
/// Destroys at the end of the frame, or after `delay` seconds of scaled time.
void Destroy(Object* object, float delay = 0);
inline void Destroy(Object& object, float delay = 0) { Destroy(&object, delay); }
/// Destroys at once; the memory stays valid until the end of the frame.
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject& object);
void DontDestroyOnLoad(Component& component);

/// Deep-copies an object (live, inactive or a prefab) with its children and components; references
/// inside the copy point into the copy; "(Clone)" is appended to the name. An active
/// copy's Awake and OnEnable run inside the call, after it has its parent and pose.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false);
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& original, Vector3 position, Quaternion rotation,
                                                        Transform* parent = nullptr);
/// The copy of `component` (of `original`'s tree) inside `copy`.
Component& CorrespondingComponent(const GameObject& original, const GameObject& copy, const Component& component);

template <class T>
T* FindObjectOfType() {
  T* found = nullptr;
  World::Get().ForEachActiveComponent([&](Component& c) {
    found = GameObject::Cast<T>(&c);
    return found == nullptr;
  });
  return found;
}
template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> found;
  World::Get().ForEachActiveComponent([&](Component& c) {
    if (T* t = GameObject::Cast<T>(&c)) found.push_back(t);
    return true;
  });
  return found;
}

template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& original, Transform* parent, bool worldPositionStays) {
  GameObject& copy = Instantiate(original.gameObject(), parent, worldPositionStays);
  return static_cast<T&>(CorrespondingComponent(original.gameObject(), copy, original));
}
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& original, Vector3 position, Quaternion rotation,
                                                        Transform* parent) {
  GameObject& copy = Instantiate(original.gameObject(), position, rotation, parent);
  return static_cast<T&>(CorrespondingComponent(original.gameObject(), copy, original));
}

}  // namespace engine
