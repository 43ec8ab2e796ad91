/*
 * Keeps one table of release callbacks, with an entry for each successful single load, so that a
 * load can be handed back by its asset alone. LoadAsync adds entries through Keep, Release takes
 * them out one at a time through ReleaseOne, and the held counts read the same table.
 */
#include "foundation/assets/asset_loader.h"

#include <map>

namespace foundation {

namespace {
/// Unreleased loads by asset, oldest first.
std::multimap<engine::ObjectHandle, std::function<void()>,
              bool (*)(const engine::ObjectHandle&, const engine::ObjectHandle&)>&
Loads() {
  static std::multimap<engine::ObjectHandle, std::function<void()>,
                       bool (*)(const engine::ObjectHandle&, const engine::ObjectHandle&)>
      loads([](const engine::ObjectHandle& a, const engine::ObjectHandle& b) {
        // Handles that share an index but differ in generation stay separate keys.
        return a.index != b.index ? a.index < b.index : a.generation < b.generation;
      });
  return loads;
}
}  // namespace

void AssetLoader::Keep(const engine::Object* asset, std::function<void()> release) {
  Loads().emplace(asset->handle(), std::move(release));
}

void AssetLoader::ReleaseOne(const engine::Object* asset) {
  if (!asset) return;
  auto it = Loads().find(asset->handle());
  if (it == Loads().end()) return;
  // The entry leaves the table before its callback runs, so a callback that comes back to the
  // table cannot meet the same load twice.
  std::function<void()> release = std::move(it->second);
  Loads().erase(it);
  release();
}

int AssetLoader::HeldCount(const engine::Object* asset) { return asset ? HeldCount(asset->handle()) : 0; }

int AssetLoader::HeldCount(engine::ObjectHandle asset) { return static_cast<int>(Loads().count(asset)); }

int AssetLoader::HeldTotal() { return static_cast<int>(Loads().size()); }

std::vector<engine::ObjectHandle> AssetLoader::HeldLoads() {
  std::vector<engine::ObjectHandle> out;
  out.reserve(Loads().size());
  for (const auto& entry : Loads()) out.push_back(entry.first);
  return out;
}

}  // namespace foundation
