#pragma once
// The cache under Resources, keyed loads, bundles and scene loading. It owns every loaded asset
// and prefab template, and counts who holds them:
// - keyed loads count references (keyCount); at 0 the entry is freed at the end of the frame,
//   unless a loaded scene or cached prefab still shows it;
// - a loaded scene, a cached prefab or an asset that used an asset in its fields pins it (pins);
//   when the last pin goes and no key holds it, it is freed at the end of the frame, as a scene left
//   takes what only it showed along;
// - what Resources or a bundle loaded by path stays until UnloadUnusedAssets finds it held by neither.
// A freed asset's handles read null, so a stale Ref throws instead of reaching freed memory.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace engine::detail {

/// One file (or bundle entry) loaded as one type.
struct AssetEntry {
  uint64_t id = 0;
  std::string source;  ///< The cache key with the type: a canonical path, or "bundle#entry".
  std::type_index type = typeid(void);
  std::vector<std::unique_ptr<Asset>> assets;
  Ref<GameObject> prefab;      ///< The dormant template root, for prefab entries.
  std::vector<uint64_t> uses;  ///< Entries this prefab's tree or this asset uses; pinned while it is cached.
  int keyCount = 0;
  int pins = 0;
  bool byPath = false;  ///< Loaded by path: only UnloadUnusedAssets frees it.

  /// The loaded objects: the template root, or the assets in file order.
  std::vector<Object*> Objects() const;
  Object* First() const;
};

class AssetDatabase {
 public:
  static AssetDatabase& Instance();

  /// The entry for a file loaded as `type`, loading it on first use; null with `error` set.
  AssetEntry* LoadFile(const std::filesystem::path& path, std::type_index type, std::string& error);
  /// The same for bytes that do not come from a file of their own (a bundle's entry). `name`
  /// picks the loader by its extension and names the file in messages.
  AssetEntry* LoadBytes(const std::string& source, const std::string& name, std::string_view bytes,
                        std::type_index type, std::string& error);
  /// The entry a content key names.
  AssetEntry* LoadKey(std::string_view key, std::type_index type, std::string& error);
  /// The entries a list key names: every readable file of a folder (sorted by path), or one file.
  std::vector<AssetEntry*> LoadKeyList(std::string_view key, std::type_index type, std::string& error);

  AssetEntry* Find(uint64_t id);
  AssetEntry* EntryOf(const Object* asset);

  void Pin(const std::vector<uint64_t>& ids);
  /// An entry whose last pin this takes, and that no key holds, is freed at the end of the frame.
  void Unpin(const std::vector<uint64_t>& ids);
  /// Adds to a keyed count; an entry whose count drops to 0 is freed at the end of the frame.
  void AddKeyCount(AssetEntry& entry, int delta);
  /// Frees the entries whose key count dropped to 0 this frame and that nothing pins, and what they alone used (the
  /// end-of-frame step).
  void FreeReleased();
  /// Frees one entry at once, whoever holds it (a bundle unloaded with its assets).
  void FreeNow(uint64_t id) { Free(id); }
  /// Files of a folder (recursively) that `type` can be read from, sorted by path.
  static std::vector<std::filesystem::path> ReadableFiles(const std::filesystem::path& folder, std::type_index type);
  /// Frees every entry that no key count and no pin holds.
  void UnloadUnused();
  void Clear();

 private:
  AssetDatabase();
  AssetEntry* Cached(const std::string& source, std::type_index type);
  AssetEntry* Build(const std::string& source, const std::string& display, std::string_view bytes, std::type_index type,
                    const std::filesystem::path& file, std::string& error);
  AssetEntry* BuildPrefab(const std::string& source, const std::string& display, std::string_view bytes,
                          std::string& error);
  AssetEntry& Add(std::unique_ptr<AssetEntry> entry);
  bool Unheld(const AssetEntry& entry) const { return entry.keyCount <= 0 && entry.pins <= 0; }
  void Free(uint64_t id);

  std::map<uint64_t, std::unique_ptr<AssetEntry>> entries_;
  std::map<std::pair<std::string, std::type_index>, uint64_t> bySource_;
  std::unordered_map<const Object*, uint64_t> byObject_;
  std::vector<std::string> building_;  ///< Prefabs being built, outermost first: a repeat is a cycle.
  std::vector<uint64_t> released_;
  uint64_t nextId_ = 1;
};

}  // namespace engine::detail
