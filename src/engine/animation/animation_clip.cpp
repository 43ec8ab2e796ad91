/*
 * Builds clips in memory and reads them from JSON content. Load() parses the file into a node tree
 * and hands it to ReadClip(), which takes the scalar settings first and then adds curves, object
 * curves and events through the same public setters that code can call. Those setters keep one
 * curve for each binding and keep object keys and events in time order, which KeyAt() and length()
 * rely on. Mistakes inside a clip are logged through the load context and the reading goes on; a
 * missing root ends the load.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/animation/asset_file_context.h"
#include "engine/core/data_node.h"
#include "engine/core/type_info.h"

namespace engine {

std::string CurveBinding::ToString() const {
  return (path.empty() ? std::string(".") : path) + " " + component + "." + field;
}

// The search finds the first key strictly after the time and steps back one. With keys at 0 and
// 0.2, time 0.1 gives the key at 0 and time 0.2 already gives the second. Of several keys at one
// time, the last is in force.
const ObjectKey* ObjectCurve::KeyAt(float time) const {
  if (keys.empty()) return nullptr;
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ObjectKey& k) { return t < k.time; });
  return next == keys.begin() ? &keys.front() : &*(next - 1);
}

float AnimationClip::length() const {
  // A length of zero counts as set; a negative one means it is worked out below.
  if (length_ >= 0) return length_;
  // Two frames at 12 a second have keys at 0 and 0.083, yet the clip must last until 0.167 so that
  // the last frame is seen. The keys alone cannot tell that, so the end of the frames is kept
  // apart.
  float end = flipbookEnd_;
  for (const FloatCurve& c : curves_) end = std::max(end, c.curve.endTime());
  for (const ObjectCurve& c : objectCurves_)
    if (!c.keys.empty()) end = std::max(end, c.keys.back().time);
  for (const AnimationEvent& e : events_) end = std::max(end, e.time);
  return end;
}

void AnimationClip::SetCurve(std::string path, std::string component, std::string field, AnimationCurve curve) {
  // All three parts of the binding must match for a curve to be replaced, so "color.a" and
  // "color.r" of one component are separate curves.
  CurveBinding binding{std::move(path), std::move(component), std::move(field)};
  for (FloatCurve& c : curves_) {
    if (c.binding.path == binding.path && c.binding.component == binding.component &&
        c.binding.field == binding.field) {
      c.curve = std::move(curve);
      return;
    }
  }
  curves_.push_back({std::move(binding), std::move(curve)});
}

void AnimationClip::SetObjectCurve(std::string path, std::string component, std::string field,
                                   std::vector<ObjectKey> keys) {
  // KeyAt() searches by halves and length() reads the last key, so both need this order. The sort
  // is stable, which lets the later of two keys at one time win.
  std::stable_sort(keys.begin(), keys.end(), [](const ObjectKey& a, const ObjectKey& b) { return a.time < b.time; });
  CurveBinding binding{std::move(path), std::move(component), std::move(field)};
  for (ObjectCurve& c : objectCurves_) {
    if (c.binding.path == binding.path && c.binding.component == binding.component &&
        c.binding.field == binding.field) {
      c.keys = std::move(keys);
      return;
    }
  }
  objectCurves_.push_back({std::move(binding), std::move(keys)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // The new event goes after those already at its time, so events that share a time stay in the
  // order they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

namespace {

bool ReadBinding(const DataNode& node, CurveBinding& out, LoadContext& context) {
  out.path = node["path"].AsString();
  out.component = node["component"].AsString();
  out.field = node["field"].AsString();
  if (out.component.empty() || out.field.empty()) {
    context.Error(node, "a curve names its \"component\" and \"field\" (and a \"path\" below the animated object)");
    return false;
  }
  return true;
}

/// The type of object a reference field holds, from the component's description.
const std::type_info* ReferenceTypeOf(const CurveBinding& binding, const DataNode& where, LoadContext& context) {
  // The component's description supplies the type that each object key is then loaded as. Null
  // means the error is already logged, and the caller drops the whole curve.
  const TypeDescriptor* type = TypeRegistry::Find(binding.component);
  if (!type) {
    context.Error(where, "there is no component type '" + binding.component + "'");
    return nullptr;
  }
  const FieldInfo* field = type->FindField(binding.field);
  const std::type_info* held = field ? field->ReferenceType() : nullptr;
  if (!held) context.Error(where, binding.component + " has no reference field '" + binding.field + "'");
  return held;
}

Object* ReadObject(const DataNode& value, const std::type_info& type, LoadContext& context) {
  // Null is a valid value here and clears the reference, so it is told apart from a value of the
  // wrong kind before anything is logged.
  if (value.IsNull()) return nullptr;
  if (!value.IsString()) {
    context.Error(value, "an object key's value is a content key or null");
    return nullptr;
  }
  return context.LoadAsset(value, value.AsString(), type);
}

// Integers are tested before numbers in general, so 1 arrives as an int and 1.5 as a float. A
// missing argument, or one of another kind, gives an empty Argument.
Argument ReadArgument(const DataNode& v) {
  if (v.IsBool()) return v.AsBool();
  if (v.IsInteger()) return static_cast<int>(v.AsInt());
  if (v.IsNumber()) return v.AsFloat();
  if (v.IsString()) return v.AsString();
  return {};
}

void ReadClip(const DataNode& root, AnimationClip& clip, float& flipbookEnd, LoadContext& context) {
  // The scalar fields are read in a pass of their own because the frames below divide by the frame
  // rate, wherever the file writes it.
  for (const std::string& name : root.Keys()) {
    DataNode item = root[name];
    if (name == "length") {
      if (item.IsNumber() && item.AsFloat() >= 0)
        clip.SetLength(item.AsFloat());
      else
        context.Error(item, "\"length\" is a number of seconds");
    } else if (name == "frameRate") {
      // Zero must be refused, as the rate is a divisor when frames become keys.
      if (item.IsNumber() && item.AsFloat() > 0)
        clip.frameRate = item.AsFloat();
      else
        context.Error(item, "\"frameRate\" is a positive number of frames a second");
    } else if (name == "loop") {
      if (!item.IsBool()) context.Error(item, "\"loop\" is true or false");
      clip.loop = item.AsBool();
    } else if (name != "curves" && name != "objectCurves" && name != "events") {
      context.Error(item, "unknown clip field '" + name + "'");
    }
  }
  DataNode curves = root["curves"];
  for (size_t i = 0; i < curves.Size(); ++i) {
    DataNode node = curves[i];
    CurveBinding binding;
    if (!ReadBinding(node, binding, context)) continue;
    AnimationCurve curve;
    if (!FieldCodec<AnimationCurve>::Read(node["keys"], curve, context)) {
      context.Error(node, "a curve has \"keys\"");
      continue;
    }
    clip.SetCurve(binding.path, binding.component, binding.field, std::move(curve));
  }
  DataNode objectCurves = root["objectCurves"];
  for (size_t i = 0; i < objectCurves.Size(); ++i) {
    DataNode node = objectCurves[i];
    CurveBinding binding;
    if (!ReadBinding(node, binding, context)) continue;
    const std::type_info* type = ReferenceTypeOf(binding, node, context);
    if (!type) continue;
    std::vector<ObjectKey> keys;
    DataNode frames = node["frames"];
    for (size_t f = 0; f < frames.Size(); ++f) {
      // At 12 frames a second, frame 3 gets its key at 0.25 and ends at 0.333.
      keys.push_back({static_cast<float>(f) / clip.frameRate, ReadObject(frames[f], *type, context)});
      flipbookEnd = std::max(flipbookEnd, static_cast<float>(f + 1) / clip.frameRate);
    }
    DataNode list = node["keys"];
    for (size_t k = 0; k < list.Size(); ++k) {
      DataNode key = list[k];
      if (!key.IsArray() || key.Size() != 2 || !key[0].IsNumber()) {
        context.Error(key, "an object key is [time, content key or null]");
        continue;
      }
      // "frames" and "keys" may be used together. Listed keys come after the frames, so at an
      // equal time the listed key wins.
      keys.push_back({key[0].AsFloat(), ReadObject(key[1], *type, context)});
    }
    if (keys.empty()) context.Error(node, "an object curve has \"frames\" or \"keys\"");
    clip.SetObjectCurve(binding.path, binding.component, binding.field, std::move(keys));
  }
  DataNode events = root["events"];
  for (size_t i = 0; i < events.Size(); ++i) {
    DataNode node = events[i];
    if (!node["time"].IsNumber() || !node["function"].IsString()) {
      context.Error(node, "an event has a \"time\" and a \"function\" (and may have an \"argument\")");
      continue;
    }
    clip.AddEvent({node["time"].AsFloat(), node["function"].AsString(), ReadArgument(node["argument"])});
  }
}

}  // namespace

std::unique_ptr<AnimationClip> AnimationClip::Load(AssetFile& file) {
  DataNode root = detail::ParseObjectFile(file, "clip");
  if (root.IsMissing()) return nullptr;
  auto clip = std::make_unique<AnimationClip>();
  detail::AssetFileContext context(file);
  // ReadClip() is a free function and cannot reach the private end of the frames, so this member
  // passes it by reference.
  ReadClip(root, *clip, clip->flipbookEnd_, context);
  return clip;
}

}  // namespace engine
