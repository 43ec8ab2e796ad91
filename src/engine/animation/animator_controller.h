#pragma once
// An animator's state machine as content (".controller" files, JSON):
//   { "parameters": [ {"name": "walking", "type": "bool"}, {"name": "speed", "type": "float", "default": 1},
//                     {"name": "die", "type": "trigger"} ],
//     "layers": [ { "name": "Base", "defaultState": "Idle",
//       "states": [ {"name": "Idle", "clip": "anim/idle"},
//                   {"name": "Walk", "clip": "anim/walk", "speed": 1.5, "speedParameter": "speed"},
//                   {"name": "Die", "clip": "anim/die", "loop": false} ],
//       "transitions": [ {"from": "Idle", "to": "Walk", "conditions": ["walking"], "duration": 0.1},
//                        {"from": "Walk", "to": "Idle", "conditions": ["!walking"], "hasExitTime": true, "exitTime":
//                        1},
//                        {"from": "any", "to": "Die", "conditions": ["die"]},
//                        {"from": "Idle", "to": "Walk",
//                         "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.1}]} ] } ] }
// A condition "name" holds when a bool is true or a trigger is set, "!name" when a bool is false. Transitions are
// tried in order, those from any state first. "duration" is in seconds, or a fraction of the state's length with
// "fixedDuration": false. Layers after the first override what the ones before them write, by their "weight".
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  int nameHash = 0;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  int parameter = -1;  ///< Index into the controller's parameters.
  float threshold = 0;
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  Ref<AnimationClip> clip;  ///< Null: an empty state that lasts a second and writes nothing.
  float speed = 1;
  int speedParameter = -1;  ///< A float parameter that multiplies the speed; -1 for none.
  int loop = -1;            ///< 1 or 0 to override the clip's loop; -1 keeps the clip's.
  float cycleOffset = 0;    ///< Normalised time the state starts at.
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  ///< A state index, or kAnyState.
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  ///< Normalised time of the source state.
  float duration = 0;
  bool fixedDuration = true;         ///< `duration` is seconds; otherwise a fraction of the source state's length.
  float offset = 0;                  ///< Normalised time the destination starts at.
  bool canTransitionToSelf = false;  ///< For transitions from any state.
};

struct AnimatorLayer {
  std::string name;
  float weight = 1;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int FindState(std::string_view name) const;
};

class AnimatorController final : public Asset {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  /// -1 when there is none.
  int FindParameter(std::string_view name) const;
  int FindParameterHash(int hash) const;
  /// Every clip its states play, once each.
  std::vector<AnimationClip*> animationClips() const;

  /// Reads a controller file; null with `file.error` set when it is not one. Smaller mistakes are logged with the
  /// file and the place, and the rest is read.
  static std::unique_ptr<AnimatorController> Load(AssetFile& file);
};

/// The hash the animator takes in place of a state or parameter name.
int StringToHash(std::string_view name);
/// StringToHash of "layer.state", without making the text.
int StatePathHash(std::string_view layer, std::string_view state);

}  // namespace engine
