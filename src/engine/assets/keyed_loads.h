#pragma once
// The queue behind keyed loads. A load never completes inside the call that asks for it: it is
// done in a Loads phase of the frame loop, and never before the pending Starts have run: while
// some Start is still pending, only loads asked for in earlier frames complete (their askers
// have started since). The phase loops until no new load is ready, so a continuation that asks
// for another load gets it in the same phase.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

namespace detail {

/// One keyed load, shared by the handles that refer to it.
class KeyedLoad : public std::enable_shared_from_this<KeyedLoad> {
 public:
  virtual ~KeyedLoad() = default;
  std::string key;
  std::type_index type = typeid(void);
  bool list = false;  ///< Loads every asset the key names (a folder or an atlas).
  AsyncOperationStatus status = AsyncOperationStatus::None;
  std::vector<Ref<Object>> results;
  std::vector<uint64_t> counted;  ///< Database entries this load holds a count on.
  std::string error;
  bool released = false;
  int64_t requestFrame = 0;
  std::shared_ptr<Signal> done = std::make_shared<Signal>();

  /// Raises the typed completed event.
  virtual void RaiseCompleted() = 0;
};

class KeyedLoads {
 public:
  static KeyedLoads& Instance();
  void Enqueue(const std::shared_ptr<KeyedLoad>& load);
  /// The Loads phase: completes every eligible load, then those their continuations asked for.
  void Process();
  /// Drops one reference: the handle's (once) or an asset's.
  void Release(KeyedLoad& load);
  void Release(const Object* asset);
  void Reset();

 private:
  void Complete(KeyedLoad& load);
  std::vector<std::shared_ptr<KeyedLoad>> pending_;
  std::vector<std::weak_ptr<KeyedLoad>> holding_;  ///< Completed loads that still hold counts.
};

}  // namespace detail
}  // namespace engine
