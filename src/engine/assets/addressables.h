#pragma once
// Loads by content key, counted. A handle completes in a later Loads phase of the frame loop
// (never inside the call); its asset stays loaded until every handle to it has been released,
// and is freed at the end of that frame unless a loaded scene or prefab still shows it.
//   auto handle = Addressables::LoadAssetAsync<Sprite>("sprites/player");
//   Sprite* sprite = co_await handle;   // inside a coroutine or task
//   ...
//   Addressables::Release(handle);
// Keys are described in content.h. A failed load has Status Failed and logs an error naming
// the key. Releasing an empty handle, an asset that was not loaded by key, or null does nothing.
#include <coroutine>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/keyed_loads.h"
#include "engine/core/event.h"

namespace engine {

template <class T>
class AsyncOperationHandle;

namespace detail {
template <class T>
class TypedKeyedLoad final : public KeyedLoad {
 public:
  Event<AsyncOperationHandle<T>> completed;
  void RaiseCompleted() override;
};
}  // namespace detail

template <class T>
class AsyncOperationHandle {
 public:
  AsyncOperationHandle() = default;
  explicit AsyncOperationHandle(std::shared_ptr<detail::TypedKeyedLoad<T>> load) : load_(std::move(load)) {}

  bool IsValid() const { return load_ != nullptr; }
  bool IsDone() const { return load_ && load_->status != AsyncOperationStatus::None; }
  AsyncOperationStatus Status() const { return load_ ? load_->status : AsyncOperationStatus::None; }
  float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }
  /// The loaded asset (the first, for a list load); null until done, on failure or once freed.
  T* Result() const {
    if (!load_ || load_->results.empty()) return nullptr;
    return dynamic_cast<T*>(load_->results.front().Get());
  }
  /// Every loaded asset, in order (one for a single load).
  std::vector<T*> Results() const {
    std::vector<T*> out;
    if (load_)
      for (const auto& r : load_->results)
        if (auto* t = dynamic_cast<T*>(r.Get())) out.push_back(t);
    return out;
  }
  /// Why the load failed.
  const std::string& Error() const {
    static const std::string none;
    return load_ ? load_->error : none;
  }
  /// Raised once, when the load completes (listeners added after that are not called).
  Event<AsyncOperationHandle<T>>& Completed() {
    static Event<AsyncOperationHandle<T>> never;
    return load_ ? load_->completed : never;
  }
  const std::string& Key() const {
    static const std::string none;
    return load_ ? load_->key : none;
  }

  // Awaitable from coroutines and tasks; gives the result.
  bool await_ready() const noexcept { return !load_ || IsDone(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::WaitOn(detail::StateOf(h), load_->done);
  }
  T* await_resume() const { return Result(); }

  bool operator==(const AsyncOperationHandle& other) const { return load_ == other.load_; }
  detail::KeyedLoad* load() const { return load_.get(); }

 private:
  std::shared_ptr<detail::TypedKeyedLoad<T>> load_;
};

class Addressables {
 public:
  template <class T>
  static AsyncOperationHandle<T> LoadAssetAsync(std::string key) {
    return Start<T>(std::move(key), false);
  }
  /// Loads every T the key names: each readable file of a folder, or the assets of one file.
  template <class T>
  static AsyncOperationHandle<T> LoadAssetsAsync(std::string key) {
    return Start<T>(std::move(key), true);
  }
  template <class T>
  static void Release(const AsyncOperationHandle<T>& handle) {
    if (detail::KeyedLoad* load = handle.load()) detail::KeyedLoads::Instance().Release(*load);
  }
  /// Drops one keyed reference to `asset`.
  static void Release(const Object* asset) { detail::KeyedLoads::Instance().Release(asset); }

 private:
  template <class T>
  static AsyncOperationHandle<T> Start(std::string key, bool list) {
    auto load = std::make_shared<detail::TypedKeyedLoad<T>>();
    load->key = std::move(key);
    load->type = typeid(T);
    load->list = list;
    detail::KeyedLoads::Instance().Enqueue(load);
    return AsyncOperationHandle<T>(load);
  }
};

template <class T>
void detail::TypedKeyedLoad<T>::RaiseCompleted() {
  completed.Invoke(AsyncOperationHandle<T>(std::static_pointer_cast<TypedKeyedLoad<T>>(shared_from_this())));
}

}  // namespace engine
