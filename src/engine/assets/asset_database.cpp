/*
 * Turns content bytes into live objects, keeps one entry per source and type, and decides when an
 * entry goes. File, key and folder loads come down to a cache lookup by canonical path and a build
 * on a miss; bundle entries take the same two steps under a source string of their own. A key
 * count or pin count that drops to zero only queues an id. Working through the queue frees the
 * entry and unpins what it used, which can queue more.
 */
#include "engine/assets/asset_database.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/assets/asset_loaders.h"
#include "engine/assets/content.h"
#include "engine/assets/tree_builder.h"
#include "engine/core/data_node.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine::detail {

namespace fs = std::filesystem;

namespace {
// Shortens engine::Sprite to Sprite for messages. The demangler returns memory from malloc, hence
// the free, which also accepts null.
std::string TypeName(std::type_index type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  size_t cut = name.rfind("::");
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

// Different spellings of one path must give the same cache key. The weak form also accepts paths
// that do not exist, and on an error the path is used as given.
std::string Canonical(const fs::path& path) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(path, ec);
  return (ec ? path : canonical).generic_string();
}

std::string ExtensionOf(std::string_view name) {
  size_t slash = name.find_last_of('/');
  size_t dot = name.find_last_of('.');
  // A dot ahead of the last slash belongs to a folder: v1.2/readme has no extension, while
  // ui/hero.png gives .png, dot included.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return std::string(name.substr(dot));
}

std::string StemOf(std::string_view name) {
  size_t slash = name.find_last_of('/');
  std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
  return std::string(file.substr(0, std::min(file.size(), file.find_last_of('.'))));
}
}  // namespace

std::vector<Object*> AssetEntry::Objects() const {
  std::vector<Object*> out;
  if (type == typeid(GameObject)) {
    if (Object* root = prefab.Get()) out.push_back(root);
    return out;
  }
  for (const auto& a : assets) out.push_back(a.get());
  return out;
}

Object* AssetEntry::First() const {
  if (type == typeid(GameObject)) return prefab.Get();
  return assets.empty() ? nullptr : assets.front().get();
}

AssetDatabase& AssetDatabase::Instance() {
  static AssetDatabase database;
  return database;
}

AssetDatabase::AssetDatabase() {
  // The object table must outlive the assets this cache frees when the program ends.
  (void)Object::LiveCount();
}

AssetEntry* AssetDatabase::Cached(const std::string& source, std::type_index type) {
  auto it = bySource_.find({source, type});
  if (it == bySource_.end()) return nullptr;
  AssetEntry* entry = Find(it->second);
  if (entry && entry->type == typeid(GameObject) && !entry->prefab) {
    Free(entry->id);  // its template was destroyed (a world reset): build it again
    return nullptr;
  }
  return entry;
}

AssetEntry* AssetDatabase::LoadFile(const fs::path& path, std::type_index type, std::string& error) {
  std::string source = Canonical(path);
  if (AssetEntry* cached = Cached(source, type)) return cached;
  std::string bytes;
  if (!Content::ReadFile(path, bytes, error)) return nullptr;
  return Build(source, Content::DisplayPath(path), bytes, type, path, error);
}

AssetEntry* AssetDatabase::LoadBytes(const std::string& source, const std::string& name, std::string_view bytes,
                                     std::type_index type, std::string& error) {
  if (AssetEntry* cached = Cached(source, type)) return cached;
  return Build(source, name, bytes, type, {}, error);
}

AssetEntry* AssetDatabase::LoadKey(std::string_view key, std::type_index type, std::string& error) {
  std::vector<std::string> extensions = AssetLoaders::ExtensionsOf(type);
  fs::path file = Content::FindKeyFile(key, extensions);
  if (file.empty()) {
    error = fmt::format("no content for key '{}' as {} (looked in keys.json and resources/{}{{{}}})", key,
                        TypeName(type), key, fmt::join(extensions, ","));
    return nullptr;
  }
  AssetEntry* entry = LoadFile(file, type, error);
  // The first key to load an asset is the one it keeps; a second key leading to the same file gets
  // the same entry and leaves that key alone.
  if (entry)
    for (const auto& a : entry->assets)
      if (a->key().empty()) a->SetKey(std::string(key));
  return entry;
}

std::vector<AssetEntry*> AssetDatabase::LoadKeyList(std::string_view key, std::type_index type, std::string& error) {
  std::vector<AssetEntry*> out;
  fs::path folder = Content::FindKeyFolder(key);
  if (folder.empty()) {
    if (AssetEntry* entry = LoadKey(key, type, error)) out.push_back(entry);
    return out;
  }
  std::vector<fs::path> files = ReadableFiles(folder, type);
  for (const fs::path& file : files) {
    // Each file has its own error, logged here, so one bad file does not lose the rest of the
    // folder. The caller's error is set only when the key does not name a folder.
    std::string fileError;
    if (AssetEntry* entry = LoadFile(file, type, fileError))
      out.push_back(entry);
    else if (!fileError.empty())
      Debug::LogError(fileError);
  }
  return out;
}

std::vector<fs::path> AssetDatabase::ReadableFiles(const fs::path& folder, std::type_index type) {
  std::vector<std::string> extensions = AssetLoaders::ExtensionsOf(type);
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string ext = it->path().extension().string();
    if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end()) files.push_back(it->path());
  }
  // Directory iteration order is unspecified; sorting gives list loads a repeatable order.
  std::sort(files.begin(), files.end());
  return files;
}

AssetEntry* AssetDatabase::Build(const std::string& source, const std::string& display, std::string_view bytes,
                                 std::type_index type, const fs::path& path, std::string& error) {
  if (type == typeid(GameObject)) return BuildPrefab(source, display, bytes, error);
  std::string ext = ExtensionOf(display);
  const AssetLoaders::Loader* loader = AssetLoaders::Find(type, ext);
  if (!loader) {
    error = fmt::format("{}: no loader reads '{}' files as {}", display, ext, TypeName(type));
    return nullptr;
  }
  AssetFile file{display, bytes, path, {}};
  std::vector<std::unique_ptr<Asset>> assets;
  // A throwing loader leaves the list empty, so a std::exception ends in the same error path as a
  // loader that returns nothing.
  try {
    assets = loader->load(file);
  } catch (const std::exception& e) {
    file.error = e.what();
  }
  if (assets.empty()) {
    error = display + ": " + (file.error.empty() ? "the loader could not read it" : file.error);
    return nullptr;
  }
  auto entry = std::make_unique<AssetEntry>();
  entry->source = source;
  entry->type = type;
  std::string stem = StemOf(display);
  // Only unnamed assets are named: a lone one from ui/hero.png becomes hero, and three become
  // hero_0, hero_1 and hero_2. The index is the position in the loader's list, named assets
  // included.
  for (size_t i = 0; i < assets.size(); ++i)
    if (assets[i]->name().empty()) assets[i]->SetName(assets.size() == 1 ? stem : fmt::format("{}_{}", stem, i));
  entry->assets = std::move(assets);
  entry->uses = std::move(file.uses);
  Pin(entry->uses);
  return &Add(std::move(entry));
}

AssetEntry* AssetDatabase::BuildPrefab(const std::string& source, const std::string& display, std::string_view bytes,
                                       std::string& error) {
  // Building a prefab can load others and come back here. If A uses B and B uses A, the list holds
  // A and B when A turns up again, and the message shows A, B, A; without the check the recursion
  // would not end.
  if (auto it = std::find(building_.begin(), building_.end(), source); it != building_.end()) {
    std::vector<std::string> chain;
    for (; it != building_.end(); ++it) chain.push_back(Content::DisplayPath(*it));
    chain.push_back(display);
    error = fmt::format("prefab cycle: {}", fmt::join(chain, " -> "));
    return nullptr;
  }
  auto doc = DataDocument::Parse(bytes, display, error);
  if (!doc) return nullptr;
  building_.push_back(source);
  GameObject* root = nullptr;
  std::vector<uint64_t> uses;
  {
    TreeBuilder builder;
    root = builder.BuildRoot(doc->Root());
    builder.ResolveReferences();
    uses = builder.uses();
  }
  building_.pop_back();
  if (!root) {
    error.clear();  // the builder has said what is wrong with the file
    return nullptr;
  }
  auto entry = std::make_unique<AssetEntry>();
  entry->source = source;
  entry->type = typeid(GameObject);
  entry->prefab = root;
  entry->uses = std::move(uses);
  Pin(entry->uses);
  return &Add(std::move(entry));
}

// Ids only count up, so a stale id in a bundle, a uses list or the release queue finds nothing
// instead of another entry. The entry itself is on the heap, which keeps the reference valid after
// its pointer moves into the map.
AssetEntry& AssetDatabase::Add(std::unique_ptr<AssetEntry> entry) {
  entry->id = nextId_++;
  AssetEntry& added = *entry;
  bySource_[{added.source, added.type}] = added.id;
  for (Object* o : added.Objects()) byObject_[o] = added.id;
  entries_.emplace(added.id, std::move(entry));
  return added;
}

AssetEntry* AssetDatabase::Find(uint64_t id) {
  auto it = entries_.find(id);
  return it == entries_.end() ? nullptr : it->second.get();
}

AssetEntry* AssetDatabase::EntryOf(const Object* asset) {
  if (!asset) return nullptr;
  auto it = byObject_.find(asset);
  return it == byObject_.end() ? nullptr : Find(it->second);
}

void AssetDatabase::Pin(const std::vector<uint64_t>& ids) {
  for (uint64_t id : ids)
    if (AssetEntry* e = Find(id)) ++e->pins;
}

void AssetDatabase::Unpin(const std::vector<uint64_t>& ids) {
  for (uint64_t id : ids) {
    AssetEntry* e = Find(id);
    if (!e || e->pins <= 0) continue;
    if (--e->pins == 0 && e->keyCount <= 0) released_.push_back(id);
  }
}

void AssetDatabase::AddKeyCount(AssetEntry& entry, int delta) {
  entry.keyCount = std::max(0, entry.keyCount + delta);
  // Pins are not looked at here: a pinned entry is queued too, and FreeReleased passes it over.
  // Unpin queues it again when the last pin goes.
  if (entry.keyCount == 0 && delta < 0) released_.push_back(entry.id);
}

void AssetDatabase::FreeReleased() {
  // An asset freed lets go of what it used, which may be free to go in turn: all of it goes at once.
  while (!released_.empty()) {
    // Free calls Unpin, which may append to the queue, so the loop walks a list moved out of it.
    // If prefab A alone uses asset B, the first pass frees A and queues B, and the second frees B.
    std::vector<uint64_t> released = std::move(released_);
    released_.clear();
    for (uint64_t id : released) {
      AssetEntry* e = Find(id);
      if (e && Unheld(*e) && !e->byPath) Free(id);
    }
  }
}

void AssetDatabase::UnloadUnused() {
  // Pays no heed to byPath, unlike FreeReleased. Passes repeat until one frees nothing, since an
  // entry freed may unpin others; ids are collected first because Free erases from the map being
  // walked.
  for (bool freed = true; freed;) {
    freed = false;
    std::vector<uint64_t> ids;
    for (auto& [id, e] : entries_)
      if (Unheld(*e)) ids.push_back(id);
    for (uint64_t id : ids) {
      if (AssetEntry* e = Find(id); e && Unheld(*e)) {
        Free(id);
        freed = true;
      }
    }
  }
  released_.clear();
}

void AssetDatabase::Free(uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  // Taken out of the maps before its objects are destroyed, so a lookup made during destruction no
  // longer finds the entry.
  std::unique_ptr<AssetEntry> entry = std::move(it->second);
  entries_.erase(it);
  bySource_.erase({entry->source, entry->type});
  // Searched by id instead of by object, because a prefab root already destroyed can no longer be
  // obtained from the entry, yet its key is still in the map.
  for (auto o = byObject_.begin(); o != byObject_.end();) {
    if (o->second == id)
      o = byObject_.erase(o);
    else
      ++o;
  }
  if (GameObject* root = entry->prefab.Get()) DestroyImmediate(root);
  entry->assets.clear();  // their handles read null from here on
  Unpin(entry->uses);
}

// Template roots are destroyed by hand because an entry holds only a Ref to them; the other assets
// go with their entries. The id counter is not reset, so ids kept from before match nothing later.
void AssetDatabase::Clear() {
  for (auto& [id, e] : entries_)
    if (GameObject* root = e->prefab.Get()) DestroyImmediate(root);
  entries_.clear();
  bySource_.clear();
  byObject_.clear();
  building_.clear();
  released_.clear();
}

}  // namespace engine::detail
