/*
 * Finds the files for a resource path or folder, has the asset database load them for the wanted
 * type, and returns plain object pointers. A path or folder that is not found gives null or an
 * empty list without a message, while a load that fails with an error text is logged.
 */
#include "engine/assets/resources.h"

#include "engine/assets/asset_database.h"
#include "engine/assets/asset_loaders.h"
#include "engine/assets/content.h"
#include "engine/core/log.h"

namespace engine {

namespace {
Object* FromEntry(detail::AssetEntry* entry, std::string_view path) {
  entry->byPath = true;
  // An asset that already has a key keeps it; only keyless ones take the path.
  for (const auto& a : entry->assets)
    if (a->key().empty()) a->SetKey(std::string(path));
  return entry->First();
}
}  // namespace

Object* Resources::LoadObject(std::string_view path, std::type_index type) {
  std::filesystem::path file = Content::FindResourceFile(path, AssetLoaders::ExtensionsOf(type));
  if (file.empty()) return nullptr;
  std::string error;
  detail::AssetEntry* entry = detail::AssetDatabase::Instance().LoadFile(file, type, error);
  if (!entry) {
    if (!error.empty()) Debug::LogError(error);
    return nullptr;
  }
  return FromEntry(entry, path);
}

std::vector<Object*> Resources::LoadAllObjects(std::string_view folder, std::type_index type) {
  std::vector<Object*> out;
  std::filesystem::path dir = Content::FindResourceFolder(folder);
  if (dir.empty()) return out;
  auto& db = detail::AssetDatabase::Instance();
  for (const auto& file : detail::AssetDatabase::ReadableFiles(dir, type)) {
    std::string error;
    detail::AssetEntry* entry = db.LoadFile(file, type, error);
    if (!entry) {
      if (!error.empty()) Debug::LogError(error);
      // A file that fails to load is left out, and the rest of the folder still loads.
      continue;
    }
    entry->byPath = true;
    for (Object* o : entry->Objects()) out.push_back(o);
  }
  return out;
}

void Resources::UnloadUnusedAssets() { detail::AssetDatabase::Instance().UnloadUnused(); }

}  // namespace engine
