/*
 * Keeps a tree of volume groups and the named parameters that control them. SetFloat() finds a
 * parameter and sets its group's level, which is stored in decibels for reading back and as a
 * linear gain for mixing. A voice's group then multiplies the gains up its chain of parents in
 * EffectiveGain(). Groups and parameters are looked up by name in flat lists, so a group name is
 * unique in the whole mixer, not just under its parent.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

float DecibelsToGain(float decibels) {
  if (std::isnan(decibels) || decibels == kSilenceDecibels) return 0.0f;
  // Every 20 dB is a factor of ten: -20 gives 0.1, and 20 or more gives 10.
  return static_cast<float>(std::pow(10.0, std::min(decibels, kMaxDecibels) / 20.0));
}

float GainToDecibels(float gain) {
  // Written as a negated comparison so that NaN also ends up as silence.
  if (!(gain > 0.0f)) return kSilenceDecibels;
  return static_cast<float>(20.0 * std::log10(static_cast<double>(gain)));
}

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent)
    : name(std::move(name)), parent(std::move(parent)) {}

bool AudioMixerGroup::SetVolumeDecibels(float decibels) {
  if (std::isnan(decibels)) return false;
  volumeDecibels = std::min(decibels, kMaxDecibels);
  // Relaxed order is enough because the gain stands alone: no other data is published along with
  // it.
  gain.store(DecibelsToGain(volumeDecibels), std::memory_order_relaxed);
  return true;
}

// With Music at a gain of 0.5 under Master at 0.1, a voice in Music gets 0.05. The walk takes no
// lock; each group's shared pointer keeps its parent alive.
float AudioMixerGroup::EffectiveGain() const {
  float total = 1.0f;
  for (const AudioMixerGroup* g = this; g != nullptr; g = g->parent.get()) {
    total *= g->gain.load(std::memory_order_relaxed);
  }
  return total;
}

AudioMixer::AudioMixer() {
  // Master is made directly because AddGroup() needs an existing parent. The groups must also be
  // there before ExposeVolume() looks them up.
  groups.push_back(std::make_shared<AudioMixerGroup>(std::string(kMaster), nullptr));
  AddGroup(std::string(kMusic));
  AddGroup(std::string(kEffects));
  ExposeVolume(std::string(kMasterVolume), kMaster);
  ExposeVolume(std::string(kMusicVolume), kMusic);
  ExposeVolume(std::string(kEffectsVolume), kEffects);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::string_view parent) {
  if (FindGroup(name)) {
    Debug::LogWarning(fmt::format("AudioMixer: a group named '{}' exists already", name));
    return nullptr;
  }
  auto above = FindGroup(parent);
  if (!above) {
    Debug::LogWarning(fmt::format("AudioMixer: no group '{}' to put '{}' under", parent, name));
    return nullptr;
  }
  groups.push_back(std::make_shared<AudioMixerGroup>(std::move(name), std::move(above)));
  return groups.back();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g->Name() == name; });
  return it == groups.end() ? nullptr : *it;
}

bool AudioMixer::ExposeVolume(std::string parameter, std::string_view group) {
  auto target = FindGroup(group);
  if (!target) {
    Debug::LogWarning(fmt::format("AudioMixer: cannot expose '{}': no group '{}'", parameter, group));
    return false;
  }
  for (auto& p : parameters) {
    if (p.name == parameter) {
      // Exposing a known name again points it at the new group; the old group keeps its level.
      p.group = std::move(target);
      return true;
    }
  }
  parameters.push_back({std::move(parameter), std::move(target)});
  return true;
}

// The pointer leads into the vector, so it holds only until a parameter is added.
const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
  auto it = std::find_if(parameters.begin(), parameters.end(), [&](const Parameter& p) { return p.name == name; });
  return it == parameters.end() ? nullptr : &*it;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  const Parameter* p = FindParameter(parameter);
  if (!p) {
    std::string known;
    for (const auto& q : parameters) known += (known.empty() ? "" : ", ") + q.name;
    Debug::LogWarning(fmt::format("AudioMixer: no exposed parameter '{}' (exposed: {})", parameter, known));
    return false;
  }
  // False here means NaN, which leaves the level alone. A value of 30 is stored as 20, and
  // GetFloat() then reads 20.
  return p->group->SetVolumeDecibels(decibels);
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
  const Parameter* p = FindParameter(parameter);
  // The caller's value stays untouched for an unknown name, so it can hold a default.
  if (!p) return false;
  decibels = p->group->VolumeDecibels();
  return true;
}

// Unlike SetFloat(), an unknown name gives false without a warning.
bool AudioMixer::ClearFloat(std::string_view parameter) {
  const Parameter* p = FindParameter(parameter);
  return p && p->group->SetVolumeDecibels(0.0f);
}

AudioMixer& AudioMixer::Main() {
  static AudioMixer* mixer = [] {
    // Never deleted, so it can still be used while other static objects are destroyed at exit.
    auto* m = new AudioMixer();  // lives for the whole run
    m->SetName("Main");
    return m;
  }();
  return *mixer;
}

}  // namespace engine
