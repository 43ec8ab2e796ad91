#include "engine/assets/asset_loaders.h"

#include "engine/assets/asset_database.h"
#include "engine/assets/text_asset.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
std::vector<AssetLoaders::Loader>& Loaders() {
  static std::vector<AssetLoaders::Loader> loaders = [] {
    // Text and raw data ship with the engine; prefabs (GameObject, .json) are built by the asset
    // database itself, since they are object trees rather than assets.
    std::vector<AssetLoaders::Loader> builtIn;
    for (const char* ext : {".txt", ".json", ".csv", ".bytes"}) {
      builtIn.push_back({typeid(TextAsset), ext, [](AssetFile& file) {
                           std::vector<std::unique_ptr<Asset>> out;
                           out.push_back(std::make_unique<TextAsset>(std::string(file.bytes)));
                           return out;
                         }});
    }
    return builtIn;
  }();
  return loaders;
}

/// Assets that refer to assets nest their loads; past this depth they refer to each other in a cycle.
constexpr int kMaxUseDepth = 8;
int useDepth = 0;
}  // namespace

Object* AssetFile::Use(std::string_view key, std::type_index type, std::string& error) {
  if (useDepth >= kMaxUseDepth) {
    error = fmt::format("'{}' is reached through more than {} assets that refer to each other: is there a cycle?", key,
                        kMaxUseDepth);
    return nullptr;
  }
  ++useDepth;
  detail::AssetEntry* entry = detail::AssetDatabase::Instance().LoadKey(key, type, error);
  --useDepth;
  if (!entry) return nullptr;
  uses.push_back(entry->id);
  return entry->First();
}

const AssetLoaders::Loader* AssetLoaders::Find(std::type_index type, std::string_view extension) {
  for (const auto& l : Loaders())
    if (l.type == type && l.extension == extension) return &l;
  if (type == typeid(Asset)) {
    for (const auto& l : Loaders())
      if (l.extension == extension) return &l;
  }
  return nullptr;
}

std::vector<std::string> AssetLoaders::ExtensionsOf(std::type_index type) {
  if (type == typeid(GameObject)) return {".json"};
  std::vector<std::string> out;
  for (const auto& l : Loaders())
    if (l.type == type || type == typeid(Asset)) out.push_back(l.extension);
  return out;
}

void AssetLoaders::Add(std::type_index type, const std::vector<std::string>& extensions, LoadMany load) {
  auto& loaders = Loaders();
  for (const std::string& ext : extensions) {
    std::string dotted = !ext.empty() && ext.front() != '.' ? "." + ext : ext;
    std::erase_if(loaders, [&](const Loader& l) { return l.type == type && l.extension == dotted; });
    loaders.push_back({type, dotted, load});
  }
}

}  // namespace engine
