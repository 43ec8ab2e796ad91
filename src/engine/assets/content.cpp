#include "engine/assets/content.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <system_error>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/asset_hooks.h"
#include "engine/assets/keyed_loads.h"
#include "engine/assets/project_settings.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/data_node.h"
#include "engine/core/log.h"
#include "engine/graphics/sorting_layer.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_2d.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
struct ContentState {
  fs::path root = "content";
  std::map<std::string, std::string, std::less<>> keys;
  std::map<std::string, fs::path, std::less<>> standIns;  ///< Set by the program, kept across roots.
};
ContentState& State() {
  static ContentState state;
  return state;
}

// The error_code overload makes a missing or unreadable path count as false instead of throwing.
bool IsFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}
bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

/// A key or path must stay inside the content root: no absolute paths, no "..".
bool SafeRelative(std::string_view key) {
  if (key.empty() || key.front() == '/' || key.front() == '\\') return false;
  fs::path p(key);
  // Whole path parts are compared, so "a/../b" is refused while "a..b" passes.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// Returns base itself when it exists and already ends in a wanted extension. Otherwise each
// extension is appended, not swapped in: "parts/flap.v2" with ".json" tries "parts/flap.v2.json".
// The first existing candidate wins, so the order of the extensions decides between files that
// differ only there.
fs::path WithExtension(const fs::path& base, const std::vector<std::string>& extensions) {
  if (IsFile(base) && base.has_extension()) {
    std::string ext = base.extension().string();
    for (const auto& e : extensions)
      if (e == ext) return base;
  }
  for (const auto& e : extensions) {
    fs::path candidate = base;
    candidate += e;
    if (IsFile(candidate)) return candidate;
  }
  return {};
}

void ReadCatalogue() {
  ContentState& s = State();
  // Cleared before the early returns, so a root without a readable keys.json keeps no mappings of
  // the previous one.
  s.keys.clear();
  fs::path file = s.root / "keys.json";
  if (!IsFile(file)) return;
  std::string error;
  auto doc = Content::ReadDocument(file, error);
  if (!doc) {
    Debug::LogError(error);
    return;
  }
  DataNode keys = doc->Root()["keys"];
  if (!keys.IsObject()) {
    Debug::LogError(doc->Root().Where() + ": keys.json needs {\"keys\": {\"key\": \"path under the content root\"}}");
    return;
  }
  // A bad entry is logged and skipped; the others still take effect.
  for (const std::string& key : keys.Keys()) {
    DataNode path = keys[key];
    if (!path.IsString() || !SafeRelative(path.AsString()))
      Debug::LogError(path.Where() + ": a key maps to a path under the content root");
    else
      s.keys.emplace(key, path.AsString());
  }
}

void ReadSettings() {
  fs::path file = State().root / "settings" / "project.json";
  ProjectSettings defaults;
  defaults.layers[0] = "Default";
  // The defaults go in first, so a missing or unparsable file doesn't leave the previous root's
  // settings in force.
  ProjectSettings::Current() = defaults;
  if (!IsFile(file)) return;
  std::string error;
  auto doc = Content::ReadDocument(file, error);
  if (!doc) {
    Debug::LogError(error);
    return;
  }
  ProjectSettings::Current() = ProjectSettings::FromData(doc->Root());
}

// The project's collision matrix: every pair of layers collides except the listed ones.
void ApplyLayerCollisions() {
  // Opening every pair first undoes pairs that an earlier root ignored.
  for (int layer = 0; layer < Physics2D::kLayerCount; ++layer)
    Physics2D::SetLayerCollisionMask(layer, Physics2D::kAllLayers);
  for (auto [a, b] : ProjectSettings::Current().ignoredLayerPairs) Physics2D::IgnoreLayerCollision(a, b);
}
}  // namespace

// Requests and cached assets of the old root are dropped before the root changes. The root must be
// set before the two reads, which build their paths from it, and the settings must be read before
// sorting layers and collisions, which take their values from ProjectSettings::Current().
void Content::SetRoot(const fs::path& root) {
  AssetBundle::UnloadAll();
  detail::SceneRequests::Reset();
  detail::KeyedLoads::Instance().Reset();
  detail::AssetDatabase::Instance().Clear();
  detail::InstallAssetHooks();
  State().root = root;
  ReadSettings();
  SortingLayer::SetLayers(ProjectSettings::Current().sortingLayers);
  ApplyLayerCollisions();
  ReadCatalogue();
}

const fs::path& Content::Root() { return State().root; }

bool Content::ReadFile(const fs::path& path, std::string& bytes, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = DisplayPath(path) + ": cannot open the file";
    return false;
  }
  std::error_code ec;
  // The size only serves to reserve memory; if it can't be had, the read below still takes the
  // whole stream.
  auto size = fs::file_size(path, ec);
  bytes.clear();
  if (!ec) bytes.reserve(static_cast<size_t>(size));
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = DisplayPath(path) + ": read error";
    return false;
  }
  return true;
}

std::shared_ptr<DataDocument> Content::ReadDocument(const fs::path& path, std::string& error) {
  std::string text;
  if (!ReadFile(path, text, error)) return nullptr;
  return DataDocument::Parse(text, DisplayPath(path), error);
}

std::string Content::DisplayPath(const fs::path& path) {
  std::error_code ec;
  fs::path relative = fs::relative(path, State().root, ec);
  // A relative path that starts with ".." lies outside the root, so the path is shown as given.
  // With root "content", "content/keys.json" is shown as "keys.json".
  if (ec || relative.empty() || *relative.begin() == "..") return path.generic_string();
  return relative.generic_string();
}

// A catalogue entry is final: if its target is missing, resources/ and the root are not tried. A
// mapping that names an exact file is returned whatever its extension, so the caller can't assume
// the result has one of the wanted ones.
fs::path Content::FindKeyFile(std::string_view key, const std::vector<std::string>& extensions) {
  const ContentState& s = State();
  if (auto it = s.keys.find(key); it != s.keys.end()) {
    fs::path mapped = s.root / it->second;
    if (IsFile(mapped)) return mapped;
    return WithExtension(mapped, extensions);
  }
  if (fs::path found = FindResourceFile(key, extensions); !found.empty()) return found;
  return SafeRelative(key) ? WithExtension(s.root / key, extensions) : fs::path();
}

fs::path Content::FindKeyFolder(std::string_view key) {
  const ContentState& s = State();
  if (auto it = s.keys.find(key); it != s.keys.end()) {
    fs::path mapped = s.root / it->second;
    // As with files, a mapped key that names no folder does not fall back to the unmapped places.
    return IsFolder(mapped) ? mapped : fs::path();
  }
  if (!SafeRelative(key)) return {};
  if (fs::path folder = ResourcesFolder() / key; IsFolder(folder)) return folder;
  fs::path folder = s.root / key;
  return IsFolder(folder) ? folder : fs::path();
}

fs::path Content::FindResourceFolder(std::string_view path) {
  // The empty path is let through here because it stands for resources/ itself, though
  // SafeRelative refuses it.
  if (!path.empty() && !SafeRelative(path)) return {};
  fs::path folder = path.empty() ? ResourcesFolder() : ResourcesFolder() / path;
  return IsFolder(folder) ? folder : fs::path();
}

void Content::SetStandIn(std::string_view path, const fs::path& file) {
  if (file.empty())
    State().standIns.erase(std::string(path));
  else
    State().standIns[std::string(path)] = file;
}

fs::path Content::FindResourceFile(std::string_view path, const std::vector<std::string>& extensions) {
  if (auto it = State().standIns.find(path); it != State().standIns.end()) {
    std::string extension = it->second.extension().string();
    if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end() && IsFile(it->second))
      return it->second;
  }
  if (!SafeRelative(path)) return {};
  return WithExtension(ResourcesFolder() / path, extensions);
}

}  // namespace engine
