/*
 * Keeps the tuning values in static state that outlives the component. Awake puts the scene's
 * values in force, Start requests the remote configuration, and OnFetchCompleted settles which
 * values apply; the component then copies them into its own fields. The static accessors read the
 * shared values, so they work without a live component.
 */
#include "foundation/tuning/remote_tuning.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace foundation {

namespace {

// The reference follows the component's life, while the values stay when it goes.
struct State {
  engine::Ref<RemoteTuning> instance;
  RemoteTuning::Values values;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

void RemoteTuning::Describe(engine::TypeInfo<RemoteTuning>& type) {
  type.Field("swipeWidthPercent", &RemoteTuning::swipeWidthPercent)
      .Field("swipeHeightPercent", &RemoteTuning::swipeHeightPercent)
      .Field("playerRampStart", &RemoteTuning::playerRampStart)
      .Field("playerRampTarget", &RemoteTuning::playerRampTarget)
      .Field("playerRampDuration", &RemoteTuning::playerRampDuration)
      .Field("blockRampStart", &RemoteTuning::blockRampStart)
      .Field("blockRampTarget", &RemoteTuning::blockRampTarget)
      .Field("blockRampDuration", &RemoteTuning::blockRampDuration);
}

// The list fills Values in its declaration order. All eight are floats, so reordering the members
// of Values without this list would compile and silently swap values.
RemoteTuning::Values RemoteTuning::Own() const {
  return {swipeWidthPercent,  swipeHeightPercent, playerRampStart, playerRampTarget,
          playerRampDuration, blockRampStart,     blockRampTarget, blockRampDuration};
}

void RemoteTuning::Take(const Values& v) {
  swipeWidthPercent = v.swipeWidthPercent;
  swipeHeightPercent = v.swipeHeightPercent;
  playerRampStart = v.playerRampStart;
  playerRampTarget = v.playerRampTarget;
  playerRampDuration = v.playerRampDuration;
  blockRampStart = v.blockRampStart;
  blockRampTarget = v.blockRampTarget;
  blockRampDuration = v.blockRampDuration;
}

RemoteTuning* RemoteTuning::Instance() { return S().instance.Get(); }
const RemoteTuning::Values& RemoteTuning::Current() { return S().values; }

// The order is start, target, duration; callers index by position.
std::array<float, 3> RemoteTuning::GetPlayerTuning() {
  const Values& v = S().values;
  return {v.playerRampStart, v.playerRampTarget, v.playerRampDuration};
}

std::array<float, 3> RemoteTuning::GetBlockTuning() {
  const Values& v = S().values;
  return {v.blockRampStart, v.blockRampTarget, v.blockRampDuration};
}

void RemoteTuning::Awake() {
  // While another instance lives, this component changes nothing shared, and its scene values do
  // not come into force.
  if (S().instance) return;
  S().instance = this;
  // Replaces whatever an earlier component left, fetched values included, until this one's fetch
  // completes.
  S().values = Own();
}

void RemoteTuning::Start() {
  // The fetch may complete after the component is gone, so the handler holds a reference it can
  // test instead of a bare this.
  engine::Ref<RemoteTuning> self(this);
  engine::RemoteConfig::Fetch([self](engine::ConfigOrigin origin) {
    OnFetchCompleted(origin);
    // Must follow OnFetchCompleted, which updates the shared values copied here. Those are updated
    // even when the component no longer exists. A component that did not become the instance gets
    // them too.
    if (self) self->Take(S().values);
  });
}

void RemoteTuning::OnFetchCompleted(engine::ConfigOrigin origin) {
  using engine::RemoteConfig;
  Values& v = S().values;
  switch (origin) {
    case engine::ConfigOrigin::Default:
      engine::Debug::Log("remote tuning: no configuration, the built-in values apply");
      // Also drops the scene values set by Awake: the result is the defaults written in Values,
      // not those of the component.
      v = Values{};
      break;
    case engine::ConfigOrigin::Cached:
      // Nothing is assigned, so the values from Awake or from an earlier fetch stay in force.
      engine::Debug::Log("remote tuning: the configuration cannot be read, the values stay");
      break;
    case engine::ConfigOrigin::Remote:
      engine::Debug::Log("remote tuning: values from the configuration");
      // A key missing from the configuration takes these fallbacks, in this order.
      v.swipeHeightPercent = RemoteConfig::GetFloat(kSwipeHeightKey, 20);
      v.swipeWidthPercent = RemoteConfig::GetFloat(kSwipeWidthKey, 16);
      v.playerRampStart = RemoteConfig::GetFloat(kPlayerRampStartKey, 0.6f);
      v.playerRampTarget = RemoteConfig::GetFloat(kPlayerRampTargetKey, 1.2f);
      v.playerRampDuration = RemoteConfig::GetFloat(kPlayerRampDurationKey, 0.5f);
      v.blockRampStart = RemoteConfig::GetFloat(kBlockRampStartKey, 1.0f);
      v.blockRampTarget = RemoteConfig::GetFloat(kBlockRampTargetKey, 1.2f);
      v.blockRampDuration = RemoteConfig::GetFloat(kBlockRampDurationKey, 0.5f);
      break;
  }
}

}  // namespace foundation
