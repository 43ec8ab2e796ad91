#pragma once
// A bundle: one file of named entries (content files: prefabs, text, sprites...), each checked
// by CRC-32 when the bundle is opened. A corrupt or truncated bundle is refused with a logged
// error, and reading it never allocates more than the file's own size.
//
// Layout, little-endian: "FWAB", u32 version (1), u32 entry count, then for each entry
//   u32 name length, name (UTF-8), u32 data length, u32 CRC-32 of name and data, data.
// Nothing follows the last entry. Names are unique; their extension picks the loader.
//
// A bundle file may also carry the bundle after other bytes: it is then opened at the offset where
// it starts, and runs from there to the end of the file.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/async_operation.h"
#include "engine/core/asset.h"
#include "engine/core/ref.h"

namespace engine {

class AssetBundleCreateRequest;

class AssetBundle final : public Asset {
 public:
  struct Entry {
    std::string name;
    size_t offset = 0;  ///< Of the data within the bundle's bytes.
    size_t size = 0;
  };

  /// Opens the bundle that starts `offset` bytes into the file; null (after an error naming the file and
  /// the fault) when it is unreadable. A `crc` other than 0 is the CRC-32 that the bundle's bytes (from
  /// the offset to the end of the file) must have; a bundle whose bytes differ is refused with an error.
  /// The bundle stays loaded, owned by the asset system, until Unload.
  static AssetBundle* LoadFromFile(const std::filesystem::path& path, uint32_t crc = 0, uint64_t offset = 0);
  /// The same load, asked for now and done in the Loads phase of a later frame, never inside the call.
  /// The file is read then; its faults are logged then, and the request ends with no bundle.
  static AssetBundleCreateRequest LoadFromFileAsync(const std::filesystem::path& path, uint32_t crc = 0,
                                                    uint64_t offset = 0);
  static AssetBundle* LoadFromMemory(std::string bytes, std::string name);
  static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
  /// The CRC-32 of a bundle's bytes, the value that LoadFromFile checks against.
  static uint32_t Crc32(std::string_view bytes);
  /// Checks the layout and every CRC; false with `error` set.
  static bool Parse(std::string_view bytes, std::vector<Entry>& entries, std::string& error);

  /// The entry `name` (or, when unique, the one whose name without extension is `name`) as a T.
  template <class T>
  T* LoadAsset(std::string_view name) {
    return dynamic_cast<T*>(LoadObject(name, typeid(T)));
  }
  Object* LoadObject(std::string_view name, std::type_index type);
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(std::string_view name) const { return FindEntry(name) != nullptr; }
  /// Closes the bundle (its handles go null); with true, also frees every asset loaded from it,
  /// otherwise they stay cached like any asset loaded by path.
  void Unload(bool unloadAllLoadedObjects);

  /// Drops every bundle, and the asynchronous loads not yet done (a new content root, the end of a test).
  static void UnloadAll();

 private:
  AssetBundle(std::string name, std::string bytes, std::vector<Entry> entries);
  const Entry* FindEntry(std::string_view name) const;

  std::string bytes_;
  std::vector<Entry> entries_;
  std::vector<uint64_t> loaded_;  ///< Asset database entries read from this bundle.
};

namespace detail {
struct BundleRequestState final : OperationState {
  std::filesystem::path path;
  uint32_t crc = 0;
  uint64_t offset = 0;
  int64_t requestFrame = 0;
  Ref<AssetBundle> bundle;
};

/// The queue behind LoadFromFileAsync, worked through in the Loads phase; UnloadAll drops it.
struct BundleRequests {
  static void Process();
};
}  // namespace detail

/// A bundle load in progress: awaited, polled or listened to like any AsyncOperation.
///   AssetBundleCreateRequest request = AssetBundle::LoadFromFileAsync(path);
///   co_await request;
///   if (AssetBundle* bundle = request.assetBundle()) ...
class AssetBundleCreateRequest final : public AsyncOperation {
 public:
  AssetBundleCreateRequest() = default;
  explicit AssetBundleCreateRequest(std::shared_ptr<detail::BundleRequestState> state)
      : AsyncOperation(state), request_(std::move(state)) {}
  /// The bundle once the load is done; null before, when it failed, and once the bundle is unloaded.
  AssetBundle* assetBundle() const { return request_ ? request_->bundle.Get() : nullptr; }

 private:
  std::shared_ptr<detail::BundleRequestState> request_;
};

/// Writes bundles (tests and content tools).
class AssetBundleWriter {
 public:
  /// Adds an entry; false when the name is empty or taken.
  bool Add(std::string name, std::string bytes);
  std::string Build() const;
  bool WriteToFile(const std::filesystem::path& path, std::string& error) const;

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace engine
