#pragma once
// The progress of a scene load started with SceneManager::LoadSceneAsync. It can be polled
// (isDone, progress), held back (SetAllowSceneActivation(false) stops it at 0.9, built but not
// yet awake), listened to (completed) or awaited from a coroutine or task:
//   AsyncOperation load = SceneManager::LoadSceneAsync("title");
//   co_await load;
#include <coroutine>
#include <memory>

#include "engine/core/coroutine.h"
#include "engine/core/event.h"

namespace engine {

class AsyncOperation;

namespace detail {
struct OperationState {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  std::shared_ptr<Signal> done = std::make_shared<Signal>();
  std::unique_ptr<Event<AsyncOperation>> completed = std::make_unique<Event<AsyncOperation>>();
};
}  // namespace detail

class AsyncOperation {
 public:
  AsyncOperation() = default;
  explicit AsyncOperation(std::shared_ptr<detail::OperationState> state) : state_(std::move(state)) {}

  /// False for the operation returned when the request itself was wrong (already logged).
  bool IsValid() const { return state_ != nullptr; }
  bool isDone() const { return !state_ || state_->isDone; }
  /// 0 to 1; stays at 0.9 while activation is held back.
  float progress() const { return state_ ? state_->progress : 1.0f; }
  bool allowSceneActivation() const { return state_ && state_->allowSceneActivation; }
  void SetAllowSceneActivation(bool allow) {
    if (state_) state_->allowSceneActivation = allow;
  }
  /// Raised once, when the operation is done.
  Event<AsyncOperation>& completed();

  bool await_ready() const noexcept { return isDone(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::WaitOn(detail::StateOf(h), state_->done);
  }
  void await_resume() const noexcept {}

  /// The loader's side: marks it done, raises completed and resumes whoever awaits it.
  static void Finish(const std::shared_ptr<detail::OperationState>& state);

 private:
  std::shared_ptr<detail::OperationState> state_;
};

}  // namespace engine
