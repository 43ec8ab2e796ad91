/*
 * Turns a ".controller" file into a state machine whose names are already resolved to indexes.
 * Load reads the parameters first and then the layers, and within a layer the states come before
 * the default state and the transitions, because each stage looks names up in what an earlier one
 * stored. A bad entry is reported through the context and then dropped or given a fallback, while
 * reading goes on. The name and hash lookups are linear searches that give -1 when nothing
 * matches.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/animation/asset_file_context.h"
#include "engine/core/data_node.h"

namespace engine {

namespace {
constexpr uint32_t kHashStart = 2166136261u;  // FNV-1a
// Continues from an earlier result, so hashing pieces in turn gives the same value as hashing the
// joined text.
uint32_t HashMore(uint32_t hash, std::string_view text) {
  for (char c : text) {
    // Without the cast, bytes from 0x80 up would sign-extend where char is signed and flip the
    // upper 24 bits, so the same name would hash differently between platforms.
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return hash;
}
}  // namespace

// The unsigned hash is kept bit for bit as an int, so a negative result is an ordinary hash and
// not an error mark.
int StringToHash(std::string_view name) { return static_cast<int>(HashMore(kHashStart, name)); }

// Layer "Base" and state "Idle" give exactly StringToHash("Base.Idle"), because the three pieces
// pass through one running hash.
int StatePathHash(std::string_view layer, std::string_view state) {
  return static_cast<int>(HashMore(HashMore(HashMore(kHashStart, layer), "."), state));
}

int AnimatorLayer::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

// Should two names share a hash, the parameter declared first is found; loading rejects equal
// names, not equal hashes.
int AnimatorController::FindParameterHash(int hash) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].nameHash == hash) return static_cast<int>(i);
  return -1;
}

// The clips come in order of first use, and states without a clip are skipped.
std::vector<AnimationClip*> AnimatorController::animationClips() const {
  std::vector<AnimationClip*> clips;
  for (const AnimatorLayer& layer : layers)
    for (const AnimatorState& state : layer.states)
      if (AnimationClip* clip = state.clip.Get(); clip && std::find(clips.begin(), clips.end(), clip) == clips.end())
        clips.push_back(clip);
  return clips;
}

namespace {

// Conditions and speed parameters store positions in this list, so its order must not change once
// layers have been read.
void ReadParameters(const DataNode& list, AnimatorController& controller, LoadContext& context) {
  for (size_t i = 0; i < list.Size(); ++i) {
    DataNode node = list[i];
    AnimatorParameter p;
    p.name = node["name"].AsString();
    p.nameHash = StringToHash(p.name);
    std::string type = node["type"].AsString();
    DataNode value = node["default"];
    if (type == "float") {
      p.type = AnimatorParameterType::Float;
      p.defaultFloat = value.AsFloat();
    } else if (type == "int") {
      p.type = AnimatorParameterType::Int;
      p.defaultInt = static_cast<int>(value.AsInt());
    } else if (type == "bool") {
      p.type = AnimatorParameterType::Bool;
      p.defaultBool = value.AsBool();
    } else if (type == "trigger") {
      p.type = AnimatorParameterType::Trigger;
    } else {
      context.Error(node, "a parameter has a \"name\" and a \"type\": float, int, bool or trigger");
      continue;
    }
    // Checked against the parameters accepted so far: of two with the same name, the first stays.
    if (p.name.empty() || controller.FindParameter(p.name) >= 0) {
      context.Error(node, "a parameter needs a name of its own");
      continue;
    }
    controller.parameters.push_back(std::move(p));
  }
}

// Leaves `mode` untouched when the name is unknown.
bool ReadConditionMode(std::string_view name, AnimatorConditionMode& mode) {
  static constexpr std::pair<std::string_view, AnimatorConditionMode> kModes[] = {
      {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
      {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
      {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
  for (const auto& [text, value] : kModes) {
    if (text == name) {
      mode = value;
      return true;
    }
  }
  return false;
}

// Reads the short text form or the object form. "!walking" becomes parameter "walking" with IfNot,
// while an object can also carry a threshold for number tests.
bool ReadCondition(const DataNode& node, const AnimatorController& controller, AnimatorCondition& out,
                   LoadContext& context) {
  std::string parameter;
  if (node.IsString()) {
    parameter = node.AsString();
    out.mode = AnimatorConditionMode::If;
    if (parameter.starts_with('!')) {
      parameter.erase(0, 1);
      out.mode = AnimatorConditionMode::IfNot;
    }
  } else {
    parameter = node["parameter"].AsString();
    // A missing mode means "if", so an object that names a float parameter without a mode is
    // refused by the type check below.
    if (!ReadConditionMode(node["mode"].AsString("if"), out.mode)) {
      context.Error(node, "a condition's mode is if, ifNot, greater, less, equals or notEqual");
      return false;
    }
    out.threshold = node["threshold"].AsFloat();
  }
  out.parameter = controller.FindParameter(parameter);
  if (out.parameter < 0) {
    context.Error(node, "there is no parameter '" + parameter + "'");
    return false;
  }
  AnimatorParameterType type = controller.parameters[static_cast<size_t>(out.parameter)].type;
  bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
  bool flagMode = out.mode == AnimatorConditionMode::If || out.mode == AnimatorConditionMode::IfNot;
  // Flags need a flag mode and numbers a comparison: "greater" on a bool gives true != false and
  // is refused, on a float false != false and passes. A trigger is further limited to "if".
  if (flag != flagMode || (type == AnimatorParameterType::Trigger && out.mode == AnimatorConditionMode::IfNot)) {
    context.Error(node, "'" + parameter +
                            "' cannot be tested that way: bools take if and ifNot, triggers if, "
                            "numbers greater, less, equals and notEqual");
    return false;
  }
  return true;
}

// Fills a local layer and adds it to the controller only at the end, so a layer without valid
// states is left out entirely.
void ReadLayer(const DataNode& node, AnimatorController& controller, LoadContext& context) {
  AnimatorLayer layer;
  layer.name = node["name"].AsString("Base Layer");
  layer.weight = node["weight"].AsFloat(1);
  DataNode states = node["states"];
  for (size_t i = 0; i < states.Size(); ++i) {
    DataNode s = states[i];
    AnimatorState state;
    state.name = s["name"].AsString();
    // Skipped states take no slot, so state indexes count the accepted states, not the entries in
    // the file.
    if (state.name.empty() || layer.FindState(state.name) >= 0) {
      context.Error(s, "a state needs a name of its own in its layer");
      continue;
    }
    state.nameHash = StringToHash(state.name);
    // An asset of another type casts to null, which leaves an empty state.
    if (s["clip"].IsString())
      state.clip =
          dynamic_cast<AnimationClip*>(context.LoadAsset(s["clip"], s["clip"].AsString(), typeid(AnimationClip)));
    state.speed = s["speed"].AsFloat(1);
    state.cycleOffset = s["cycleOffset"].AsFloat(0);
    // Set only when the key is present, since -1 has to survive to mean that the clip decides.
    if (s.Has("loop")) state.loop = s["loop"].AsBool() ? 1 : 0;
    if (s.Has("speedParameter")) {
      state.speedParameter = controller.FindParameter(s["speedParameter"].AsString());
      if (state.speedParameter < 0 ||
          controller.parameters[static_cast<size_t>(state.speedParameter)].type != AnimatorParameterType::Float) {
        context.Error(s["speedParameter"], "a speed parameter is a float parameter of the controller");
        state.speedParameter = -1;
      }
    }
    layer.states.push_back(std::move(state));
  }
  // Without this key the default stays 0, the first accepted state.
  if (node.Has("defaultState")) {
    layer.defaultState = layer.FindState(node["defaultState"].AsString());
    if (layer.defaultState < 0) {
      context.Error(node["defaultState"], "the default state is not a state of the layer");
      layer.defaultState = 0;
    }
  }
  DataNode transitions = node["transitions"];
  for (size_t i = 0; i < transitions.Size(); ++i) {
    DataNode t = transitions[i];
    AnimatorTransition transition;
    std::string from = t["from"].AsString("any");
    transition.from = from == "any" ? AnimatorTransition::kAnyState : layer.FindState(from);
    transition.to = layer.FindState(t["to"].AsString());
    // kAnyState and a failed lookup are both -1, so the text itself is tested. Otherwise a
    // misspelt source would turn into a transition from any state. It also means a state called
    // "any" cannot be named as a source.
    if ((from != "any" && transition.from < 0) || transition.to < 0) {
      context.Error(t, "a transition goes \"from\" a state of the layer (or \"any\") \"to\" a state of the layer");
      continue;
    }
    // One bad condition drops the whole transition, as it would fire more readily with a condition
    // missing. The loop still goes through the rest, so every bad condition is reported.
    bool ok = true;
    DataNode conditions = t["conditions"];
    for (size_t c = 0; c < conditions.Size(); ++c) {
      AnimatorCondition condition;
      if (ReadCondition(conditions[c], controller, condition, context))
        transition.conditions.push_back(condition);
      else
        ok = false;
    }
    // Giving "exitTime" alone switches the exit time on; an explicit "hasExitTime" wins over that.
    transition.hasExitTime = t["hasExitTime"].AsBool(t.Has("exitTime"));
    transition.exitTime = t["exitTime"].AsFloat(1);
    transition.duration = std::max(0.0f, t["duration"].AsFloat(0));
    transition.fixedDuration = t["fixedDuration"].AsBool(true);
    transition.offset = t["offset"].AsFloat(0);
    transition.canTransitionToSelf = t["canTransitionToSelf"].AsBool(false);
    if (!ok) continue;
    if (transition.conditions.empty() && !transition.hasExitTime) {
      context.Error(t, "a transition without conditions needs an exit time, or it would fire at once every frame");
      continue;
    }
    layer.transitions.push_back(std::move(transition));
  }
  if (layer.states.empty()) {
    context.Error(node, "a layer needs at least one state");
    return;
  }
  controller.layers.push_back(std::move(layer));
}

}  // namespace

std::unique_ptr<AnimatorController> AnimatorController::Load(AssetFile& file) {
  DataNode root = detail::ParseObjectFile(file, "controller");
  if (root.IsMissing()) return nullptr;
  auto controller = std::make_unique<AnimatorController>();
  detail::AssetFileContext context(file);
  // Unknown top-level keys are only reported; the rest of the file still loads.
  for (const std::string& name : root.Keys())
    if (name != "parameters" && name != "layers") context.Error(root[name], "unknown controller field '" + name + "'");
  ReadParameters(root["parameters"], *controller, context);
  DataNode layers = root["layers"];
  for (size_t i = 0; i < layers.Size(); ++i) ReadLayer(layers[i], *controller, context);
  return controller;
}

}  // namespace engine
