/*
 * Plays one clip at a time on the object's tree. Play only picks the clip and rewinds; the pose is
 * written by the next Sample, which StepAll calls for each enabled component that is playing.
 * Sample advances the time, wraps it into the clip, applies the pose and then fires the events
 * passed.
 */
#include "engine/animation/animation.h"

#include <fmt/format.h>

#include "engine/core/enabled_list.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

namespace {
EnabledList<Animation>& Enabled() {
  static EnabledList<Animation> enabled;
  return enabled;
}
}  // namespace

void Animation::Describe(TypeInfo<Animation>& type) {
  type.Field("clip", &Animation::clip)
      .Field("clips", &Animation::clips)
      .Field("playAutomatically", &Animation::playAutomatically)
      .Field("wrapMode", &Animation::wrapMode)
      .Method("Play", &Animation::PlayNamed)
      .Method("PlayDefault", &Animation::PlayDefault)
      .Method("Stop", &Animation::Stop);
}

// Restarts from 0 even when the clip is already playing.
bool Animation::Play() {
  if (!clip) return false;
  playing_ = clip;
  time_ = 0;
  fresh_ = true;
  return true;
}

bool Animation::Play(std::string_view name) {
  // The default clip is tried first, then the list, where the earliest match wins. If none is
  // found, whatever was playing goes on.
  AnimationClip* found = clip && clip->name() == name ? clip.Get() : nullptr;
  for (const Ref<AnimationClip>& c : clips)
    if (!found && c && c->name() == name) found = c.Get();
  if (!found) {
    Debug::LogWarning(fmt::format("Animation.Play: there is no clip '{}'", name), DebugPath());
    return false;
  }
  playing_ = found;
  time_ = 0;
  fresh_ = true;
  return true;
}

void Animation::Stop() { playing_ = nullptr; }

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationClip* c = playing_.Get();
  return c && c->name() == name;
}

void Animation::Sample(float deltaTime) {
  AnimationClip* c = playing_.Get();
  // Written as a negation so that NaN is turned away along with negative steps. A step of 0 still
  // applies the pose.
  if (!c || !(deltaTime >= 0)) return;
  const float length = c->length();
  const float before = time_;
  time_ += deltaTime;
  AnimationWrapMode mode = wrapMode;
  if (mode == AnimationWrapMode::Default) mode = c->loop ? AnimationWrapMode::Loop : AnimationWrapMode::Once;
  float at = time_;
  // With length 2 and time 2.5, Loop samples at 0.5, PingPong at 1.5 and the other modes at 2. A
  // clip of length 0 has no range to wrap into.
  if (length > 0) {
    if (mode == AnimationWrapMode::Loop)
      at = Mathf::Repeat(time_, length);
    else if (mode == AnimationWrapMode::PingPong)
      at = Mathf::PingPong(time_, length);
    else
      at = Mathf::Clamp(time_, 0.0f, length);
  }
  GameObject& root = gameObject();
  sampler_.Begin();
  sampler_.Add(root, *c, at, 1, *this);
  sampler_.EndLayer(1);
  sampler_.Apply(root);
  Ref<Animation> self(this);
  if (mode != AnimationWrapMode::PingPong)
    ClipSampler::FireEvents(root, *c, before, time_, mode == AnimationWrapMode::Loop, fresh_);
  fresh_ = false;
  if (self && mode == AnimationWrapMode::Once && time_ >= length) playing_ = nullptr;
}

void Animation::OnEnable() {
  Enabled().Add(this);
  // A clip started before enabling is left to run on.
  if (playAutomatically && !isPlaying()) Play();
}

void Animation::OnDisable() {
  Enabled().Remove(this);
  // The clip is dropped, not paused, so enabling again starts afresh or, without
  // playAutomatically, plays nothing.
  playing_ = nullptr;
}

void Animation::OnDestroy() { Enabled().Remove(this); }

void Animation::StepAll() {
  Enabled().ForEach([](Animation& a) {
    if (a.isPlaying()) World::Guard(a, [&a] { a.Sample(Time::deltaTime()); });
  });
}

}  // namespace engine
