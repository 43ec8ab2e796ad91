#pragma once
// Loads by content key, awaited from tasks, and their release: every successful load is matched
// by one release of its result.
//   engine::Ref<engine::Sprite> arrow = co_await AssetLoader::LoadAsync<engine::Sprite>(key);
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace foundation {

class AssetLoader {
 public:
  static constexpr const char* kLoadFailed = "AssetLoader: a keyed load failed: ";

  /// The asset, or null (logged) when the key cannot be loaded. A failed load is not released.
  template <class T>
  static engine::Task<engine::Ref<T>> LoadAsync(std::string key) {
    auto handle = engine::Addressables::LoadAssetAsync<T>(key);
    T* asset = co_await handle;
    if (handle.Status() != engine::AsyncOperationStatus::Succeeded || !asset) {
      engine::Debug::Log(kLoadFailed + key);
      co_return engine::Ref<T>();
    }
    Keep(asset, [handle] { engine::Addressables::Release(handle); });
    co_return engine::Ref<T>(asset);
  }

  /// LoadAsync on behalf of a holder. A holder's own task is dropped when the holder is destroyed, so it could not
  /// hand back a load that arrives later: this one does, and gives null then.
  template <class T>
  static engine::Task<engine::Ref<T>> LoadForAsync(engine::Ref<engine::Object> holder, std::string key) {
    engine::Ref<T> asset = co_await LoadAsync<T>(std::move(key));
    if (!holder) {
      Release(asset);
      co_return engine::Ref<T>();
    }
    co_return asset;
  }

  /// Every T the key names, in order; nothing (logged) when it cannot be loaded.
  template <class T>
  static engine::Task<std::optional<std::vector<engine::Ref<T>>>> LoadListAsync(std::string key) {
    auto handle = engine::Addressables::LoadAssetsAsync<T>(key);
    co_await handle;
    if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
      engine::Debug::Log(kLoadFailed + key);
      co_return std::nullopt;
    }
    std::vector<engine::Ref<T>> out;
    for (T* asset : handle.Results()) out.emplace_back(asset);
    co_return out;
  }

  /// Hands one loaded reference back: the asset is freed once nothing holds or shows it. Null,
  /// or an asset with no load left to release, is harmless.
  template <class T>
  static void Release(const engine::Ref<T>& asset) {
    ReleaseOne(asset.Get());
  }
  /// Loads of `asset` not released yet.
  static int HeldCount(const engine::Object* asset);
  /// The same by handle, for an asset that may be gone already.
  static int HeldCount(engine::ObjectHandle asset);
  /// Loads not released yet, over every asset: what leak checks compare.
  static int HeldTotal();
  /// The asset of every load not released yet, one entry a load.
  static std::vector<engine::ObjectHandle> HeldLoads();

 private:
  /// The asset system counts a load while its handle lives, so each load is kept until released.
  static void Keep(const engine::Object* asset, std::function<void()> release);
  static void ReleaseOne(const engine::Object* asset);
};

}  // namespace foundation
