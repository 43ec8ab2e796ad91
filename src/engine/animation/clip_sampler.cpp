/*
 * Resolves the curves of clips to slots in one shared property list, blends samples slot by slot
 * and writes the result into the object tree. A step runs Begin, then Add for the clips of a layer
 * and EndLayer to fold that layer in, repeated for further layers, and Apply last. Bindings store
 * indexes into properties_, so entries there may be appended or cut from the end, but not
 * reordered while a binding uses them. Event firing is static and shares none of this state.
 */
#include "engine/animation/clip_sampler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {
/// Past this many loops in one step, a looping clip's events are not repeated further.
constexpr int kMaxEventLoops = 16;

void Dispatch(GameObject& target, const AnimationClip& clip, const AnimationEvent& event) {
  // Receivers are collected before any is called, because an event method may add, remove or
  // destroy components while the list is being walked.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : target.components())
    if (c->Type().FindMethod(event.functionName)) receivers.emplace_back(c.get());
  if (receivers.empty()) {
    Debug::LogError(fmt::format("The event '{}' of the clip '{}' at {} s has no receiver: no component of '{}' "
                                "describes a method '{}'",
                                event.functionName, clip.name(), event.time, target.name(), event.functionName),
                    target.DebugPath());
    return;
  }
  for (const Ref<Component>& r : receivers) {
    Component* c = r.Get();
    if (!c) continue;
    const MethodInfo* method = c->Type().FindMethod(event.functionName);
    World::Guard(*c, [&] { method->invoke(*c, event.argument); });
  }
}
}  // namespace

void ClipSampler::Reset() {
  properties_.clear();
  bindings_.clear();
}

// Clips that animate the same property get the same slot; that shared index is what lets Add and
// EndLayer blend them.
int ClipSampler::Slot(AnimatedProperty property) {
  const AnimatedProperty::Key key = property.key();
  for (size_t i = 0; i < properties_.size(); ++i)
    if (properties_[i].key() == key) return static_cast<int>(i);
  properties_.push_back(property);
  return static_cast<int>(properties_.size() - 1);
}

ClipSampler::Binding ClipSampler::Bind(GameObject& root, const AnimationClip& clip, std::vector<std::string>& missing) {
  Binding binding;
  binding.clip = const_cast<AnimationClip*>(&clip);
  binding.address = &clip;
  // A curve that finds nothing still takes a place, as -1, so that floats and objects stay
  // parallel to the clip's curve lists: Add reads both with one index.
  auto bind = [&](const CurveBinding& curve, bool reference) {
    AnimatedProperty property;
    std::string why;
    if (property.Bind(root, curve, reference, why)) return Slot(property);
    missing.push_back(curve.ToString() + ": " + why);
    return -1;
  };
  binding.floats.reserve(clip.curves().size());
  binding.objects.reserve(clip.objectCurves().size());
  for (const FloatCurve& c : clip.curves()) binding.floats.push_back(bind(c.binding, false));
  for (const ObjectCurve& c : clip.objectCurves()) binding.objects.push_back(bind(c.binding, true));
  return binding;
}

bool ClipSampler::Alive(const Binding& binding) const {
  for (const std::vector<int>* slots : {&binding.floats, &binding.objects})
    for (int slot : *slots)
      if (slot >= 0 && !properties_[static_cast<size_t>(slot)].alive()) return false;
  return true;
}

ClipSampler::Binding& ClipSampler::BindingFor(GameObject& root, const AnimationClip& clip, const Object& owner) {
  for (auto it = bindings_.begin(); it != bindings_.end(); ++it) {
    // A new clip may be allocated where a destroyed one stood, so a matching address is not
    // enough: the Ref must still lead to this clip too.
    if (it->address != &clip || it->clip.Get() != &clip) continue;
    if (!it->prepared) return *it;
    // Found before the tree woke: what woke may have taken some of it away.
    it->prepared = false;
    if (Alive(*it)) return *it;
    bindings_.erase(it);
    break;
  }
  // Only the bindings of vanished clips go. Their slots stay in properties_, since removing them
  // would shift the indexes that other bindings hold.
  std::erase_if(bindings_, [](const Binding& b) { return !b.clip; });
  std::vector<std::string> missing;
  bindings_.push_back(Bind(root, clip, missing));
  if (!missing.empty())
    Debug::LogWarning(fmt::format("The clip '{}' animates what '{}' does not have; those curves do nothing: {}",
                                  clip.name(), root.name(), fmt::join(missing, "; ")),
                      owner.DebugPath());
  // The reference holds only until bindings_ next changes, so use it before another clip is bound.
  return bindings_.back();
}

void ClipSampler::Prepare(GameObject& root, const AnimationClip& clip) {
  for (const Binding& b : bindings_)
    if (b.address == &clip && b.clip.Get() == &clip) return;
  const size_t found = properties_.size();
  std::vector<std::string> missing;
  Binding binding = Bind(root, clip, missing);
  if (!missing.empty()) {
    // Cuts off just the slots this attempt appended; those found by earlier bindings lie before
    // `found` and keep their indexes.
    properties_.erase(properties_.begin() + static_cast<std::ptrdiff_t>(found), properties_.end());
    return;
  }
  binding.prepared = true;
  bindings_.push_back(std::move(binding));
  const size_t n = properties_.size();
  for (auto* values : {&layerSum_, &layerWeight_, &value_}) values->reserve(n);
  layerObject_.reserve(n);
  object_.reserve(n);
  written_.reserve(n);
  touched_.reserve(n);
  // One more than the properties, because Apply lists the root as well as the objects written.
  appliedObjects_.reserve(n + 1);
  appliedHeard_.reserve(n + 1);
  size_t listeners = root.components().size();
  for (const AnimatedProperty& p : properties_)
    if (const GameObject* o = p.object()) listeners = std::max(listeners, o->components().size());
  // Apply clears this list for each object, so the largest component count is enough, not the sum.
  appliedListeners_.reserve(listeners);
}

void ClipSampler::Begin() {
  const size_t n = properties_.size();
  layerSum_.assign(n, 0);
  layerWeight_.assign(n, 0);
  value_.assign(n, 0);
  layerObject_.assign(n, nullptr);
  object_.assign(n, nullptr);
  written_.assign(n, 0);
  touched_.clear();
  layer_ = 0;
  any_ = false;
}

void ClipSampler::Add(GameObject& root, const AnimationClip& clip, float time, float weight, const Object& owner) {
  Binding& binding = BindingFor(root, clip, owner);
  // Set before the weight is looked at, so a clip at weight 0 still makes Apply notify the root.
  any_ = true;
  if (properties_.size() > value_.size()) {  // the clip found new properties
    const size_t n = properties_.size();
    layerSum_.resize(n, 0);
    layerWeight_.resize(n, 0);
    value_.resize(n, 0);
    layerObject_.resize(n, nullptr);
    object_.resize(n, nullptr);
    written_.resize(n, 0);
  }
  if (weight <= 0) return;
  auto touch = [&](int slot) {
    // A zero weight means the open layer has not met this slot yet. This relies on the early
    // return above: only positive weights are added, so a slot is listed once.
    if (layerWeight_[static_cast<size_t>(slot)] == 0) touched_.push_back(slot);
  };
  const auto& curves = clip.curves();
  for (size_t i = 0; i < curves.size(); ++i) {
    int slot = binding.floats[i];
    if (slot < 0) continue;
    touch(slot);
    layerSum_[static_cast<size_t>(slot)] += curves[i].curve.Evaluate(time) * weight;
    layerWeight_[static_cast<size_t>(slot)] += weight;
  }
  const auto& objects = clip.objectCurves();
  for (size_t i = 0; i < objects.size(); ++i) {
    int slot = binding.objects[i];
    if (slot < 0) continue;
    auto s = static_cast<size_t>(slot);
    touch(slot);
    // The clip weighing most shows its object.
    if (weight > layerWeight_[s]) {
      const ObjectKey* key = objects[i].KeyAt(time);
      layerObject_[s] = key ? key->value.Get() : nullptr;
    }
    layerWeight_[s] += weight;
  }
}

// The first layer ignores `weight` and counts fully. A layer without clips still advances the
// count, so the one after it is blended by its own weight.
void ClipSampler::EndLayer(float weight) {
  const float w = layer_ == 0 ? 1.0f : Mathf::Clamp01(weight);
  for (int slot : touched_) {
    auto s = static_cast<size_t>(slot);
    // Touched slots have a positive weight, so this cannot divide by zero. Samples 2 at weight 1
    // and 6 at weight 3 give 20 / 4 = 5.
    float layerValue = layerSum_[s] / layerWeight_[s];
    if (!written_[s]) {
      // No earlier layer wrote this property, so a partial layer blends from the value the object
      // has now.
      value_[s] = w >= 1 ? layerValue : Mathf::LerpUnclamped(properties_[s].Get(), layerValue, w);
      object_[s] = layerObject_[s];
    } else {
      // A result of 8 under a layer value of 4 at weight 0.25 becomes 7.
      value_[s] = Mathf::LerpUnclamped(value_[s], layerValue, w);
      // References cannot be mixed, so a later layer takes over from half weight upwards.
      if (w >= 0.5f) object_[s] = layerObject_[s];
    }
    written_[s] = 1;
    layerSum_[s] = layerWeight_[s] = 0;
    layerObject_[s] = nullptr;
  }
  touched_.clear();
  ++layer_;
}

void ClipSampler::Apply(GameObject& root) {
  if (!any_) return;
  // The lists are kept from frame to frame, so that a frame allocates nothing; a nested call makes its own.
  std::vector<GameObject*> objects = std::move(appliedObjects_);
  std::vector<Ref<GameObject>> heard = std::move(appliedHeard_);
  std::vector<Ref<Behaviour>> behaviours = std::move(appliedListeners_);
  // The root comes first whether or not a property of it was written, so its behaviours are told
  // in any case.
  objects.assign(1, &root);
  heard.assign(1, &root);
  // Slots found after the step's arrays were last sized have no value yet; the second bound leaves
  // them out.
  for (size_t i = 0; i < properties_.size() && i < written_.size(); ++i) {
    if (!written_[i] || !properties_[i].alive()) continue;
    const AnimatedProperty& p = properties_[i];
    if (p.isReference())
      p.SetObject(object_[i]);
    else
      p.Set(value_[i]);
    GameObject* o = p.object();
    if (o && std::find(objects.begin(), objects.end(), o) == objects.end()) {
      objects.push_back(o);
      heard.emplace_back(o);
    }
  }
  // Callbacks start only once all values are written, so they see the finished pose. Each object
  // is looked up again through its Ref, as an earlier callback may have destroyed it.
  for (const Ref<GameObject>& ref : heard) {
    GameObject* o = ref.Get();
    if (!o) continue;
    behaviours.clear();
    for (const auto& c : o->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
    for (const Ref<Behaviour>& b : behaviours)
      if (Behaviour* live = b.Get()) World::Guard(*live, [live] { live->OnDidApplyAnimationProperties(); });
  }
  appliedObjects_ = std::move(objects);
  appliedHeard_ = std::move(heard);
  appliedListeners_ = std::move(behaviours);
}

void ClipSampler::FireEvents(GameObject& target, const AnimationClip& clip, float from, float to, bool loop,
                             bool fromStart) {
  const auto& events = clip.events();
  // Written as a negation so that NaN is refused along with a stretch that runs backwards.
  if (events.empty() || !(to >= from)) return;
  const float length = clip.length();
  Ref<GameObject> alive(&target);
  // With the start left out and the end included, an event exactly at `to` fires now and not again
  // when the next stretch begins there. The lambda reads `from` and `to` by reference, so it sees
  // the clamping below.
  auto passes = [&](float t) { return (t > from || (fromStart && t >= from)) && t <= to; };
  if (!loop || length <= 0) {
    from = Mathf::Clamp(from, 0.0f, length);
    to = Mathf::Clamp(to, 0.0f, length);
    for (size_t i = 0; i < events.size() && alive; ++i)
      if (passes(events[i].time)) Dispatch(target, clip, events[i]);
    return;
  }
  // Here from and to run on across loops. With length 2, from 3.5 and to 4.5, k takes 1 and 2: an
  // event at 1.8 fires as 3.8, one at 0.2 as 4.2.
  const double first = std::floor(static_cast<double>(from) / length);
  const double last = std::min(std::floor(static_cast<double>(to) / length), first + kMaxEventLoops);
  for (double k = first; k <= last; ++k) {
    const float base = static_cast<float>(k * length);
    for (size_t i = 0; i < events.size() && alive; ++i)
      if (passes(base + events[i].time)) Dispatch(target, clip, events[i]);
  }
}

}  // namespace engine
