/*
 * Turns the project's JSON settings into a ProjectSettings value and answers lookups by name on
 * it. FromData starts from the defaults and overrides what the document sets, logging each bad
 * entry with its place and carrying on, so the caller gets a usable value even from a faulty
 * document. It only returns the result; the caller assigns it to Current().
 */
#include "engine/assets/project_settings.h"

#include "engine/core/data_node.h"
#include "engine/core/log.h"

namespace engine {

namespace {
ProjectSettings Defaults() {
  ProjectSettings s;
  s.layers[0] = "Default";
  return s;
}

void Fail(const DataNode& where, std::string_view message) {
  Debug::LogError(where.Where() + ": " + std::string(message));
}

// Entries that aren't strings are logged and left out, so the result can be shorter than the list
// and later items move up.
std::vector<std::string> ReadStrings(const DataNode& node) {
  std::vector<std::string> out;
  if (!node.IsArray()) {
    Fail(node, "expected a list of strings");
    return out;
  }
  for (size_t i = 0; i < node.Size(); ++i) {
    if (node[i].IsString())
      out.push_back(node[i].AsString());
    else
      Fail(node[i], "expected a string");
  }
  return out;
}
}  // namespace

ProjectSettings& ProjectSettings::Current() {
  static ProjectSettings current = Defaults();
  return current;
}

ProjectSettings ProjectSettings::FromData(const DataNode& root) {
  ProjectSettings s = Defaults();
  if (!root.IsObject()) {
    Fail(root, "the project settings must be a JSON object");
    return s;
  }
  for (const std::string& key : root.Keys()) {
    DataNode value = root[key];
    if (key == "layers") {
      if (!value.IsObject()) {
        Fail(value, "\"layers\" maps layer names to numbers 0..31, as {\"Ground\": 8}");
        continue;
      }
      for (const std::string& name : value.Keys()) {
        // The fallback of -1 fails the range check below, as does any number outside 0 to 31.
        long long layer = value[name].AsInt(-1);
        if (!value[name].IsInteger() || layer < 0 || layer >= kLayerCount) {
          Fail(value[name], "a layer number must be an integer from 0 to 31");
          continue;
        }
        // A name given for layer 0 replaces "Default"; if two names share a number, the one
        // visited last stays.
        s.layers[static_cast<size_t>(layer)] = name;
      }
    } else if (key == "tags") {
      s.tags = ReadStrings(value);
    } else if (key == "sortingLayers") {
      s.sortingLayers = ReadStrings(value);
      // Keeps at least one sorting layer, even when the list is empty or malformed.
      if (s.sortingLayers.empty()) s.sortingLayers.push_back("Default");
    } else if (key == "scenes") {
      // The list keeps the document's order.
      s.scenes = ReadStrings(value);
    } else if (key != "ignoreLayerCollisions") {
      // The collision key is known but handled after the loop, so it must not be reported here.
      Fail(value, "unknown setting '" + key + "' (known: layers, tags, sortingLayers, scenes, ignoreLayerCollisions)");
    }
  }
  // After the loop, so that the pairs may name layers whatever the key order.
  if (root.Has("ignoreLayerCollisions")) {
    DataNode pairs = root["ignoreLayerCollisions"];
    if (!pairs.IsArray()) {
      Fail(pairs, "\"ignoreLayerCollisions\" is a list of pairs of layer names, as [[\"Player\", \"Beam\"]]");
      return s;
    }
    for (size_t i = 0; i < pairs.Size(); ++i) {
      std::vector<std::string> names = ReadStrings(pairs[i]);
      // A non-string in a pair was dropped by ReadStrings, so such a pair is refused here as well.
      if (names.size() != 2) {
        Fail(pairs[i], "a pair names two layers");
        continue;
      }
      // Looks in s itself, because these layers aren't in Current() yet.
      int a = s.LayerIndex(names[0]), b = s.LayerIndex(names[1]);
      if (a < 0 || b < 0) {
        Fail(pairs[i], "no layer is called '" + (a < 0 ? names[0] : names[1]) + "'");
        continue;
      }
      s.ignoredLayerPairs.emplace_back(a, b);
    }
  }
  return s;
}

// Unnamed layers are empty strings, so an empty name must not match.
int ProjectSettings::LayerIndex(std::string_view name) const {
  for (size_t i = 0; i < layers.size(); ++i)
    if (!name.empty() && layers[i] == name) return static_cast<int>(i);
  return -1;
}

int ProjectSettings::SortingLayerIndex(std::string_view name) const {
  for (size_t i = 0; i < sortingLayers.size(); ++i)
    if (sortingLayers[i] == name) return static_cast<int>(i);
  return -1;
}

// "scenes/intro.json" gives "intro", and "a/b.c.json" gives "b.c", as only the last extension
// goes. A leading dot is kept, so ".json" stays whole rather than becoming empty.
std::string ProjectSettings::SceneName(std::string_view path) {
  size_t slash = path.find_last_of('/');
  std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  size_t dot = file.find_last_of('.');
  return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

}  // namespace engine
