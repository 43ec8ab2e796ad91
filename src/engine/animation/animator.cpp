/*
 * Runs an animator controller: each layer has a current state and, during a transition, a next
 * one. Play() and the cross fades only set up these runs; Update() moves them on, tries the
 * transitions, blends the clips into one pose and fires the events passed on the way, in that
 * order. Parameter values are shared by all layers and drive conditions and state speeds. The
 * runtime state is built lazily by Ensure(), which calls that touch layers make first. Times are
 * kept in rounds of the state's length, so 2.25 is a quarter into the third round.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/enabled_list.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

namespace {

EnabledList<Animator>& Enabled() {
  static EnabledList<Animator> enabled;
  return enabled;
}

/// Whether a state going from `before` to `now` reaches the exit time: a looping state each time round, once past
/// it otherwise.
bool ReachesExit(float before, float now, float exit, bool loop) {
  // An exit time of 1 or more counts whole rounds from the state's start, so even a looping state
  // compares its total time: 2 means after two rounds.
  if (!loop || exit >= 1) return now >= exit;
  // Shifting by the exit time turns passing it into passing a whole number. With exit 0.75, a step
  // from 1.7 to 1.8 goes from 0.95 to 1.05 and fires; the next one, to 1.9, does not.
  return std::floor(now - exit) > std::floor(before - exit);
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view n) const {
  // An info without a state has an empty name and matches nothing.
  if (name.empty()) return false;
  if (n == name) return true;
  // This accepts "Base.Run" for state "Run" in layer "Base" without building a string. The size is
  // checked first, which keeps the index of the dot in range.
  return n.size() == layerName.size() + 1 + name.size() && n.starts_with(layerName) && n[layerName.size()] == '.' &&
         n.ends_with(name);
}

void Animator::Describe(TypeInfo<Animator>& type) {
  type.Field("controller", &Animator::controller_)
      .Field("speed", &Animator::speed)
      .Field("updateMode", &Animator::updateMode)
      .Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable)
      .Method("SetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::SetTrigger))
      .Method("ResetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::ResetTrigger))
      .Method("Rebind", &Animator::Rebind);
}

void Animator::SetController(Ref<AnimatorController> controller) {
  controller_ = controller;
  // Clearing the marker restarts states and parameters even when the same controller is set again.
  built_ = nullptr;
  Ensure();
}

void Animator::Ensure() const {
  const AnimatorController* c = controller_.Get();
  // Two markers are kept: one for the controller the states and values were built from, one for
  // the controller the sampler is bound to. OnDisable() clears only the first, so enabling again
  // restarts the states without resetting the sampler.
  if (built_.Get() == c && !(c && layers_.size() != c->layers.size())) return;
  if (bound_.Get() != c || (c && layers_.size() != c->layers.size())) {
    const_cast<ClipSampler&>(sampler_).Reset();
    bound_ = const_cast<AnimatorController*>(c);
  }
  built_ = const_cast<AnimatorController*>(c);
  values_.clear();
  layers_.clear();
  if (!c) return;
  // Values stand in the order of the controller's parameters; conditions and speed parameters
  // index them by that position.
  for (const AnimatorParameter& p : c->parameters) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  for (const AnimatorLayer& layer : c->layers) {
    LayerRun run;
    run.weight = layer.weight;
    run.current.state = layer.defaultState;
    // A layer without states has no default state to look up, so its time is left alone.
    if (!layer.states.empty())
      run.current.normalizedTime = layer.states[static_cast<size_t>(layer.defaultState)].cycleOffset;
    run.current.previousTime = run.current.normalizedTime;
    layers_.push_back(run);
  }
}

void Animator::Rebind() {
  built_ = nullptr;
  bound_ = nullptr;
  Ensure();
}

// ---- states ----

const AnimatorState* Animator::StateOf(int layer, const StateRun& run) const {
  // Null covers a missing controller and a layer or state out of range, so callers treat them all
  // as no state. The pointer leads into the controller's own list.
  const AnimatorController* c = controller_.Get();
  if (!c || layer < 0 || static_cast<size_t>(layer) >= c->layers.size() || run.state < 0) return nullptr;
  const auto& states = c->layers[static_cast<size_t>(layer)].states;
  return static_cast<size_t>(run.state) < states.size() ? &states[static_cast<size_t>(run.state)] : nullptr;
}

float Animator::StateLength(int layer, int state) const {
  const AnimatorState* s = StateOf(layer, StateRun{state});
  const AnimationClip* clip = s ? s->clip.Get() : nullptr;
  float length = clip ? clip->length() : 1.0f;
  // Advance() divides by this length, so it must be positive. A state without a clip lasts one
  // second, which gives its exit times a meaning.
  return length > 0 ? length : 1.0f;
}

bool Animator::StateLoops(int layer, int state) const {
  const AnimatorState* s = StateOf(layer, StateRun{state});
  if (!s) return false;
  // A negative setting leaves the choice to the clip; otherwise the state overrides it.
  if (s->loop >= 0) return s->loop == 1;
  const AnimationClip* clip = s->clip.Get();
  return clip && clip->loop;
}

float Animator::StateSpeed(int layer, int state) const {
  const AnimatorState* s = StateOf(layer, StateRun{state});
  if (!s) return 0;
  float multiplier = s->speedParameter >= 0 ? values_[static_cast<size_t>(s->speedParameter)].f : 1.0f;
  return s->speed * multiplier;
}

AnimatorStateInfo Animator::Info(int layer, const StateRun& run) const {
  AnimatorStateInfo info;
  const AnimatorState* s = StateOf(layer, run);
  if (!s) return info;
  const AnimatorLayer& l = controller_->layers[static_cast<size_t>(layer)];
  info.name = s->name;
  info.layerName = l.name;
  info.shortNameHash = s->nameHash;
  info.fullPathHash = StatePathHash(l.name, s->name);
  info.normalizedTime = run.normalizedTime;
  info.length = StateLength(layer, run.state);
  info.speed = s->speed;
  info.speedMultiplier = s->speedParameter >= 0 ? values_[static_cast<size_t>(s->speedParameter)].f : 1.0f;
  info.loop = StateLoops(layer, run.state);
  return info;
}

bool Animator::CheckLayer(std::string_view call, int layer) const {
  // The layers may not be built yet, or may belong to an earlier controller, so they are brought
  // up to date before the index is checked.
  Ensure();
  if (layer >= 0 && static_cast<size_t>(layer) < layers_.size()) return true;
  Debug::LogWarning(fmt::format("Animator.{}: there is no layer {} (it has {})", call, layer, layers_.size()),
                    DebugPath());
  return false;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (!CheckLayer("GetCurrentAnimatorStateInfo", layer)) return {};
  return Info(layer, layers_[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (!CheckLayer("GetNextAnimatorStateInfo", layer)) return {};
  const LayerRun& run = layers_[static_cast<size_t>(layer)];
  return run.inTransition ? Info(layer, run.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  return CheckLayer("IsInTransition", layer) && layers_[static_cast<size_t>(layer)].inTransition;
}

int Animator::layerCount() const {
  Ensure();
  return static_cast<int>(layers_.size());
}

std::string Animator::GetLayerName(int layer) const {
  if (!CheckLayer("GetLayerName", layer)) return {};
  return controller_->layers[static_cast<size_t>(layer)].name;
}

float Animator::GetLayerWeight(int layer) const {
  return CheckLayer("GetLayerWeight", layer) ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (CheckLayer("SetLayerWeight", layer)) layers_[static_cast<size_t>(layer)].weight = weight;
}

bool Animator::FindState(std::string_view stateName, int& layer, int& state, const char* call) const {
  Ensure();
  const AnimatorController* c = controller_.Get();
  if (c) {
    for (int l = 0; l < static_cast<int>(c->layers.size()); ++l) {
      // A negative layer searches them all, and the first one that has the state wins. The layer
      // found is written back for the caller, while a failed search leaves both outputs unchanged.
      if (layer >= 0 && l != layer) continue;
      int s = c->layers[static_cast<size_t>(l)].FindState(stateName);
      if (s >= 0) {
        layer = l;
        state = s;
        return true;
      }
    }
  }
  Debug::LogWarning(fmt::format("Animator.{}: there is no state '{}'{}", call, stateName,
                                layer >= 0 ? fmt::format(" in layer {}", layer) : std::string()),
                    DebugPath());
  return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  int state = -1;
  if (!FindState(stateName, layer, state, "Play")) return;
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  const bool same = run.current.state == state;
  float start = normalizedTime;
  // An infinite or NaN time means none was asked for: the state already playing keeps its place,
  // another starts at its cycle offset.
  if (std::isinf(start) || std::isnan(start))
    start = same ? run.current.normalizedTime : StateOf(layer, StateRun{state})->cycleOffset;
  run.inTransition = false;
  run.current = StateRun{state, start, start, true};
}

void Animator::StartTransition(int layer, int state, float seconds, float offset) {
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  // The state index must be valid here, since the result is used without a check.
  if (std::isinf(offset) || std::isnan(offset)) offset = StateOf(layer, StateRun{state})->cycleOffset;
  // Without a duration there is nothing to blend, so the layer cuts straight to the state.
  if (seconds <= 0) {
    run.inTransition = false;
    run.current = StateRun{state, offset, offset, true};
    return;
  }
  // A cross fade begun during another transition replaces the next state and starts the blend
  // over; the current state stays.
  run.next = StateRun{state, offset, offset, true};
  run.inTransition = true;
  run.elapsed = 0;
  run.duration = seconds;
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer, float normalizedOffset) {
  int state = -1;
  if (!FindState(stateName, layer, state, "CrossFade")) return;
  const LayerRun& run = layers_[static_cast<size_t>(layer)];
  // The duration is a fraction of the state being left: 0.25 of a two second state fades for half
  // a second.
  float seconds = normalizedDuration * StateLength(layer, run.current.state);
  StartTransition(layer, state, seconds, normalizedOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float normalizedOffset) {
  int state = -1;
  if (!FindState(stateName, layer, state, "CrossFadeInFixedTime")) return;
  StartTransition(layer, state, seconds, normalizedOffset);
}

// ---- stepping ----

bool Animator::Holds(const AnimatorCondition& condition) const {
  const Value& v = values_[static_cast<size_t>(condition.parameter)];
  AnimatorParameterType type = controller_->parameters[static_cast<size_t>(condition.parameter)].type;
  // Integers are compared as floats against the threshold; bools and triggers use only the flag.
  const float number = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
  switch (condition.mode) {
    case AnimatorConditionMode::If:
      return v.b;
    case AnimatorConditionMode::IfNot:
      return !v.b;
    case AnimatorConditionMode::Greater:
      return number > condition.threshold;
    case AnimatorConditionMode::Less:
      return number < condition.threshold;
    case AnimatorConditionMode::Equals:
      return number == condition.threshold;
    case AnimatorConditionMode::NotEqual:
      return number != condition.threshold;
  }
  return false;
}

void Animator::Advance(int layer, StateRun& run, float deltaTime) {
  // The old time is kept because exit times and events both need the stretch covered by this step.
  run.previousTime = run.normalizedTime;
  // A step of 0.1 s at state speed 2 on a clip of 0.5 s adds 0.4 of a round.
  run.normalizedTime += deltaTime * speed * StateSpeed(layer, run.state) / StateLength(layer, run.state);
}

void Animator::TryTransitions(int layer) {
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  if (run.inTransition) return;
  const AnimatorLayer& l = controller_->layers[static_cast<size_t>(layer)];
  const bool loop = StateLoops(layer, run.current.state);
  auto fires = [&](const AnimatorTransition& t) {
    // Without this, an any-state transition whose conditions stay true would restart its own
    // target again and again.
    if (t.from == AnimatorTransition::kAnyState && t.to == run.current.state && !t.canTransitionToSelf) return false;
    for (const AnimatorCondition& c : t.conditions)
      if (!Holds(c)) return false;
    return !t.hasExitTime || ReachesExit(run.current.previousTime, run.current.normalizedTime, t.exitTime, loop);
  };
  // The first pass tries transitions from any state, the second those of the current state. Within
  // a pass the first in the list that fires wins, and a layer starts at most one in a step.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : l.transitions) {
      const bool any = t.from == AnimatorTransition::kAnyState;
      if (any != (pass == 0) || (!any && t.from != run.current.state) || !fires(t)) continue;
      // Triggers are used up only by a transition that fires, so one set too early waits until the
      // exit time is reached.
      for (const AnimatorCondition& c : t.conditions)
        if (controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
          values_[static_cast<size_t>(c.parameter)].b = false;
      float seconds = t.fixedDuration ? t.duration : t.duration * StateLength(layer, run.current.state);
      StartTransition(layer, t.to, seconds, t.offset);
      return;
    }
  }
}

float Animator::ClipTime(int layer, const StateRun& run) const {
  const float length = StateLength(layer, run.state);
  const float t = run.normalizedTime * length;
  // At 2.25 rounds of a two second clip the total is 4.5 s, which reads the clip at 0.5 s. A state
  // that does not loop holds its end instead.
  if (StateLoops(layer, run.state)) return Mathf::Repeat(t, length);
  return Mathf::Clamp(t, 0.0f, length);
}

void Animator::Update(float deltaTime) {
  Ensure();
  const AnimatorController* c = controller_.Get();
  // Written this way, the test turns away NaN as well as negative steps.
  if (!c || !(deltaTime >= 0) || std::isinf(deltaTime)) return;
  // Kept from frame to frame, so that a frame allocates nothing; an Update nested in an event makes its own.
  std::vector<PassedRun> passed = std::move(passed_);
  passed.clear();
  for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    Advance(layer, run.current, deltaTime);
    // The run is copied before a finished transition or a new one can replace it, so events of a
    // state left in this step still fire.
    passed.push_back({layer, run.current});
    if (run.inTransition) {
      Advance(layer, run.next, deltaTime);
      passed.push_back({layer, run.next});
      run.elapsed += deltaTime * speed;
      if (run.elapsed >= run.duration) {
        run.current = run.next;
        run.inTransition = false;
      }
    }
    // The copies above keep the mark. It is cleared before the transitions are tried, so that a
    // run started there is still fresh in the next update.
    run.current.fresh = run.next.fresh = false;
    TryTransitions(layer);
  }

  GameObject& root = gameObject();
  sampler_.Begin();
  for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    // With 0.1 s gone of a 0.4 s transition the next state weighs 0.25 and the current one 0.75. A
    // transition started in this step still weighs nothing.
    const float blend = run.inTransition && run.duration > 0 ? Mathf::Clamp01(run.elapsed / run.duration) : 0.0f;
    if (const AnimatorState* s = StateOf(layer, run.current); s && s->clip)
      sampler_.Add(root, *s->clip, ClipTime(layer, run.current), 1 - blend, *this);
    if (run.inTransition)
      if (const AnimatorState* s = StateOf(layer, run.next); s && s->clip)
        sampler_.Add(root, *s->clip, ClipTime(layer, run.next), blend, *this);
    sampler_.EndLayer(run.weight);
  }
  sampler_.Apply(root);

  // Events run last, on the finished pose, and may call anything, even destroy this animator. The
  // reference is tested before each use of a member, and the buffer is handed back only if the
  // animator is still there.
  Ref<Animator> self(this);
  for (const PassedRun& p : passed) {
    if (!self) break;
    const AnimatorState* s = StateOf(p.layer, p.run);
    const AnimationClip* clip = s ? s->clip.Get() : nullptr;
    if (!clip) continue;
    const float length = StateLength(p.layer, p.run.state);
    // The times are not wrapped into the clip: on a looping clip of 0.5 s, a step from 1.9 to 2.1
    // rounds is passed as 0.95 to 1.05.
    ClipSampler::FireEvents(root, *clip, p.run.previousTime * length, p.run.normalizedTime * length,
                            StateLoops(p.layer, p.run.state), p.run.fresh);
  }
  if (self) passed_ = std::move(passed);
}

void Animator::OnValidate() {
  Ensure();
  const AnimatorController* c = controller_.Get();
  if (!c) return;
  // A layer adds at most two runs to a step, its current and its next state, so this room is
  // enough for Update().
  passed_.reserve(2 * c->layers.size());
  for (const AnimatorLayer& layer : c->layers)
    for (const AnimatorState& state : layer.states)
      if (state.clip) sampler_.Prepare(gameObject(), *state.clip);
}

void Animator::OnEnable() { Enabled().Add(this); }

void Animator::OnDisable() {
  Enabled().Remove(this);
  if (!keepAnimatorStateOnDisable) built_ = nullptr;
}

void Animator::OnDestroy() { Enabled().Remove(this); }

void Animator::StepAll() {
  Enabled().ForEach([](Animator& a) {
    // An event fired by an animator earlier in this pass may have switched this one off.
    if (!a.isActiveAndEnabled()) return;
    float dt = a.updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    World::Guard(a, [&a, dt] { a.Update(dt); });
  });
}

}  // namespace engine
