/*
 * Stores keyframes in time order, evaluates them and reads curves from data. Evaluate() first
 * folds the time into the keys' span by the wrap modes, then finds the two keys around it and
 * blends them with their tangents. Reading goes the other way: options first, then keys, then a
 * sort, and only then the tangents that the data left out, since those depend on the neighbours in
 * time.
 */
#include "engine/animation/animation_curve.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/object.h"

namespace engine {

namespace {

// Evaluate() looks for an infinite tangent and holds the earlier key's value, so this marks a step
// without a flag in the key.
constexpr float kStep = std::numeric_limits<float>::infinity();

float Wrap(float t, float start, float end, WrapMode pre, WrapMode post) {
  // Both ends count as inside, so a looping curve read exactly at its last key gives that key's
  // value and not the first one's.
  if (t >= start && t <= end) return t;
  const float span = end - start;
  WrapMode mode = t < start ? pre : post;
  // Keys that all share one time leave no span to repeat, so such a curve clamps in every mode.
  if (span <= 0 || mode == WrapMode::Clamp) return Mathf::Clamp(t, start, end);
  // With keys from 1 to 3, time 3.5 is 2.5 past the start: Loop reads at 1.5, and PingPong below,
  // on its way back, at 2.5.
  if (mode == WrapMode::Loop) return start + Mathf::Repeat(t - start, span);
  return start + Mathf::PingPong(t - start, span);
}

float Slope(const Keyframe& a, const Keyframe& b) {
  float dt = b.time - a.time;
  return dt > 0 ? (b.value - a.value) / dt : 0.0f;
}

bool SortedByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // With both tangents equal to the slope of the line, the cubic segment becomes exactly straight.
  // Equal times would divide by zero, so they get a flat slope.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // Keys at equal times are kept here, in the order given, whereas AddKey() refuses a second one.
  std::stable_sort(keys.begin(), keys.end(), SortedByTime);
  keys_ = std::move(keys);
}

int AnimationCurve::AddKey(Keyframe key) {
  // The lower bound lands on a key at the same time if there is one, so a single comparison finds
  // the duplicate.
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key, SortedByTime);
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length())
    throw IndexOutOfRangeError(fmt::format("the curve has no key {} (it has {})", index, length()));
  keys_.erase(keys_.begin() + index);
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
  if (index < 0 || index >= length())
    throw IndexOutOfRangeError(fmt::format("the curve has no key {} (it has {})", index, length()));
  const float oldTime = keys_[static_cast<size_t>(index)].time;
  // The key is taken out before the search for its new time, or it would collide with itself when
  // only its value changes. Moving key 0 of keys at 0, 1 and 2 to time 1.5 returns 1.
  keys_.erase(keys_.begin() + index);
  const bool taken = std::any_of(keys_.begin(), keys_.end(), [&key](const Keyframe& k) { return k.time == key.time; });
  // Only the time falls back to the old one; the new value and tangents are still taken.
  if (taken) key.time = oldTime;
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key, SortedByTime);
  const auto placed = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(placed);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // NaN compares false with every key time and would defeat the search below, so it reads as the
  // first key.
  if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
  const float t = Wrap(time, keys_.front().time, keys_.back().time, preWrapMode, postWrapMode);
  // This is the first key strictly after the time. At the last key's own time there is none, and
  // the last value is returned.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  // This must come before the cubic: at the start of a segment the tangent's weight is zero, and
  // zero times infinity is NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (t - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  // These are the cubic Hermite weights. Tangents are slopes per unit of time, so they are scaled
  // by the segment's duration. Going from 0 to 1 with flat tangents, a quarter of the way gives
  // 0.156.
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

bool ReadWrapMode(const DataNode& v, WrapMode& out) {
  std::string name = v.AsString();
  if (name == "clamp" || name == "once")
    out = WrapMode::Clamp;
  else if (name == "loop")
    out = WrapMode::Loop;
  else if (name == "pingPong")
    out = WrapMode::PingPong;
  else
    return false;
  return true;
}

namespace {

bool ReadTangents(const DataNode& v, CurveTangents& out) {
  std::string name = v.AsString();
  if (name == "linear")
    out = CurveTangents::Linear;
  else if (name == "smooth")
    out = CurveTangents::Smooth;
  else if (name == "flat")
    out = CurveTangents::Flat;
  else if (name == "constant")
    out = CurveTangents::Constant;
  else
    return false;
  return true;
}

/// Gives the keys of `given` false their tangents by `mode`.
void FillTangents(std::vector<Keyframe>& keys, const std::vector<bool>& given, CurveTangents mode) {
  // The keys must already be sorted, and the flags must match them index by index.
  const size_t n = keys.size();
  for (size_t i = 0; i < n; ++i) {
    if (given[i]) continue;
    Keyframe& k = keys[i];
    const Keyframe* prev = i > 0 ? &keys[i - 1] : nullptr;
    const Keyframe* next = i + 1 < n ? &keys[i + 1] : nullptr;
    switch (mode) {
      case CurveTangents::Linear:
        // A key at either end has one neighbour, so its outer tangent copies the slope of its only
        // segment; a lone key gets zero.
        k.inTangent = prev ? Slope(*prev, k) : (next ? Slope(k, *next) : 0.0f);
        k.outTangent = next ? Slope(k, *next) : k.inTangent;
        break;
      case CurveTangents::Smooth: {
        // For keys (0, 0), (1, 2) and (4, 3) the middle slope is 3 / 4 = 0.75, taken across both
        // neighbours.
        float slope = prev && next ? Slope(*prev, *next) : (prev ? Slope(*prev, k) : (next ? Slope(k, *next) : 0.0f));
        k.inTangent = k.outTangent = slope;
        break;
      }
      case CurveTangents::Flat:
        k.inTangent = k.outTangent = 0;
        break;
      case CurveTangents::Constant:
        k.inTangent = k.outTangent = kStep;
        break;
    }
  }
}

bool ReadKey(const DataNode& v, Keyframe& key, bool& hasTangents) {
  if (v.IsArray()) {
    if (v.Size() != 2 && v.Size() != 4) return false;
    for (size_t i = 0; i < v.Size(); ++i)
      if (!v[i].IsNumber()) return false;
    key.time = v[0].AsFloat();
    key.value = v[1].AsFloat();
    hasTangents = v.Size() == 4;
    if (hasTangents) {
      key.inTangent = v[2].AsFloat();
      key.outTangent = v[3].AsFloat();
    }
    return true;
  }
  if (!v.IsObject() || !v["time"].IsNumber() || !v["value"].IsNumber()) return false;
  key.time = v["time"].AsFloat();
  key.value = v["value"].AsFloat();
  // One tangent is enough for the key to count as given, and FillTangents() then leaves both
  // alone. A missing outgoing tangent copies the incoming one.
  hasTangents = v.Has("inTangent") || v.Has("outTangent");
  key.inTangent = v["inTangent"].AsFloat();
  key.outTangent = v["outTangent"].AsFloat(key.inTangent);
  return true;
}

}  // namespace

bool FieldCodec<AnimationCurve>::Read(const DataNode& v, AnimationCurve& out, LoadContext& context) {
  if (v.IsNumber()) {
    // The flat curve has keys at 0 and 1, so its endTime() is 1 and not 0.
    out = AnimationCurve::Constant(0, 1, v.AsFloat());
    return true;
  }
  DataNode keyList = v.IsObject() ? v["keys"] : v;
  if (!keyList.IsArray()) return false;
  CurveTangents tangents = CurveTangents::Linear;
  AnimationCurve curve;
  if (v.IsObject()) {
    for (const std::string& name : v.Keys()) {
      DataNode option = v[name];
      bool ok = true;
      if (name == "tangents") {
        ok = ReadTangents(option, tangents);
      } else if (name == "wrapMode") {
        ok = ReadWrapMode(option, curve.preWrapMode);
        curve.postWrapMode = curve.preWrapMode;
      } else if (name == "preWrapMode") {
        ok = ReadWrapMode(option, curve.preWrapMode);
      } else if (name == "postWrapMode") {
        ok = ReadWrapMode(option, curve.postWrapMode);
      } else if (name != "keys") {
        context.Error(option, "unknown curve option '" + name + "'");
      }
      if (!ok) context.Error(option, "'" + name + "' has a value a curve does not know: " + option.Dump());
    }
  }
  std::vector<Keyframe> keys;
  std::vector<bool> given;
  for (size_t i = 0; i < keyList.Size(); ++i) {
    Keyframe key;
    bool hasTangents = false;
    if (!ReadKey(keyList[i], key, hasTangents)) {
      context.Error(keyList[i],
                    "a key is [time, value], [time, value, inTangent, outTangent] or {\"time\", \"value\"}");
      continue;
    }
    keys.push_back(key);
    given.push_back(hasTangents);
  }
  // Tangents follow the neighbours in time order.
  std::vector<size_t> order(keys.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Indices are sorted instead of the keys, so that each key's flag moves with it. Keys written at
  // times 1 and 0 give the order 1, 0.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a].time < keys[b].time; });
  std::vector<Keyframe> sorted;
  std::vector<bool> sortedGiven;
  for (size_t i : order) {
    sorted.push_back(keys[i]);
    sortedGiven.push_back(given[i]);
  }
  FillTangents(sorted, sortedGiven, tangents);
  curve.SetKeys(std::move(sorted));
  // The result is assigned only here, so a failed read leaves the caller's curve as it was.
  out = std::move(curve);
  return true;
}

}  // namespace engine
