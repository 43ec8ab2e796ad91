#pragma once
// Plays an animator controller on its object's tree: parameters drive transitions between states, and each state
// plays a clip. Animators step in the frame's animation phase, after coroutines and before LateUpdate; each step
// writes the clips' properties, fires the events passed, then sends OnDidApplyAnimationProperties.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_sampler.h"
#include "engine/animation/named_enum.h"
#include "engine/core/behaviour.h"

namespace engine {

enum class AnimatorUpdateMode {
  Normal,        ///< Scaled game time: stops at time scale 0.
  UnscaledTime,  ///< Real frame time, for panels shown while the game is paused.
};

inline std::span<const std::string_view> EnumNames(AnimatorUpdateMode) {
  static constexpr std::string_view kNames[] = {"normal", "unscaledTime"};
  return kNames;
}
template <>
struct FieldCodec<AnimatorUpdateMode> : NamedEnumCodec<AnimatorUpdateMode> {};

/// A snapshot of one layer's state.
struct AnimatorStateInfo {
  /// The state's name, or "Layer.State".
  bool IsName(std::string_view name) const;
  std::string name;
  std::string layerName;
  int shortNameHash = 0;
  int fullPathHash = 0;
  /// Grows by one each time through the clip, looping or not: 0.5 is halfway through the first pass.
  float normalizedTime = 0;
  float length = 0;  ///< Seconds of the state's clip (a second for a state without one).
  float speed = 1;   ///< The state's own speed.
  float speedMultiplier = 1;
  bool loop = false;
};

class Animator final : public Behaviour {
 public:
  static void Describe(TypeInfo<Animator>& type);
  /// A transition or Play without a time keeps the state's time when it is already playing, and starts it from
  /// its offset otherwise.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  Ref<AnimatorController> controller() const { return controller_; }
  /// Starts over with the new controller: default states, default parameters.
  void SetController(Ref<AnimatorController> controller);

  float speed = 1;  ///< Multiplies every state's speed.
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  /// When false, disabling the animator forgets its state and parameters: it starts afresh when enabled again
  /// (still writing the properties it found; Rebind looks for them again).
  bool keepAnimatorStateOnDisable = false;

  // Parameters. An unknown name, or one of another type, logs a warning; a value reads back as soon as it is set.
  bool GetBool(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  int GetInteger(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  /// Stays set until a transition that tests it fires, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(int hash) const;
  void SetBool(int hash, bool value);
  float GetFloat(int hash) const;
  void SetFloat(int hash, float value);
  int GetInteger(int hash) const;
  void SetInteger(int hash, int value);
  void SetTrigger(int hash);
  void ResetTrigger(int hash);
  int parameterCount() const;

  /// Jumps to a state at once (no blend), in `layer` or, with -1, the first layer that has it.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
  /// Blends into a state over a fraction of the current state's length.
  void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                 float normalizedOffset = kKeepTime);
  /// Blends into a state over `seconds`.
  void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                            float normalizedOffset = kKeepTime);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  /// The state being blended into; an empty info when no transition runs.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  int layerCount() const;
  std::string GetLayerName(int layer) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  /// Looks up the animated properties again (after the tree changed) and starts over.
  void Rebind();

  /// Steps by hand by `deltaTime` seconds, as the frame does by itself for an enabled animator.
  void Update(float deltaTime);
  using Behaviour::Update;

  /// Looks up what the controller's clips animate as the tree is built, hidden or not, rather than in the frame
  /// that first plays them.
  void OnValidate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Steps every enabled animator: the animation phase of the frame.
  static void StepAll();

 private:
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct StateRun {
    int state = -1;
    float normalizedTime = 0;
    float previousTime = 0;  ///< Before the last step, for exit times and events.
    bool fresh = true;       ///< Not stepped yet: events at its start are still due.
  };
  struct LayerRun {
    StateRun current;
    StateRun next;
    bool inTransition = false;
    float elapsed = 0;   ///< Seconds into the transition.
    float duration = 0;  ///< Seconds.
    float weight = 1;
  };

  /// Starts afresh when the controller changed since the runtime state was made.
  void Ensure() const;
  int Parameter(std::string_view name, AnimatorParameterType type, const char* call) const;
  int ParameterByHash(int hash, AnimatorParameterType type, const char* call) const;
  const AnimatorState* StateOf(int layer, const StateRun& run) const;
  float StateLength(int layer, int state) const;
  bool StateLoops(int layer, int state) const;
  float StateSpeed(int layer, int state) const;
  AnimatorStateInfo Info(int layer, const StateRun& run) const;
  bool CheckLayer(std::string_view call, int layer) const;
  bool FindState(std::string_view stateName, int& layer, int& state, const char* call) const;
  void StartTransition(int layer, int state, float seconds, float offset);
  bool Holds(const AnimatorCondition& condition) const;
  void Advance(int layer, StateRun& run, float deltaTime);
  void TryTransitions(int layer);
  float ClipTime(int layer, const StateRun& run) const;

  Ref<AnimatorController> controller_;
  mutable Ref<AnimatorController> built_;  ///< The controller the runtime state below was made for.
  /// The controller whose clips the sampler found its properties for: starting afresh with it keeps them.
  mutable Ref<AnimatorController> bound_;
  mutable std::vector<Value> values_;
  mutable std::vector<LayerRun> layers_;
  ClipSampler sampler_;
  /// The runs an Update advanced, whose events it fires at its end; kept for the next frame's.
  struct PassedRun {
    int layer;
    StateRun run;
  };
  std::vector<PassedRun> passed_;
};

}  // namespace engine
