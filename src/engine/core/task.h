#pragma once
// Asynchronous tasks. A Task starts at once and runs until its first wait; its continuations
// run on the main thread, inside the frame. A task goes on while its object is inactive, and is
// dropped, never resumed, once its owner (the object whose member function it is) is destroyed.
// An exception inside a task ends it and is logged; awaiting a failed task rethrows.
#include <optional>
#include <type_traits>

#include "engine/core/coroutine.h"

namespace engine {

namespace detail {
template <class T>
struct TaskState : RoutineState {
  std::optional<T> value;
};
template <>
struct TaskState<void> : RoutineState {};

/// Starts the task's body eagerly while registering it with the scheduler.
struct TaskStart {
  bool await_ready() const noexcept { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> h) noexcept {
    RoutineState& s = *h.promise().state;
    s.handle = h;
    s.isTask = true;
    Scheduler::Instance().Adopt(h.promise().state);
    return false;
  }
  void await_resume() const noexcept {}
};

template <class T>
struct TaskPromiseBase : PromiseBase {
  TaskPromiseBase() { state = std::make_shared<TaskState<T>>(); }
  template <class Self, class... A>
  explicit TaskPromiseBase(Self& self, A&...) : TaskPromiseBase() {
    if constexpr (std::is_base_of_v<Object, Self>) state->owner = self.handle();
  }
  TaskState<T>& typed() { return static_cast<TaskState<T>&>(*state); }
  TaskStart initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
};
}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
  struct ValuePromise : detail::TaskPromiseBase<T> {
    using detail::TaskPromiseBase<T>::TaskPromiseBase;
    Task get_return_object() { return Task(std::static_pointer_cast<detail::TaskState<T>>(this->state)); }
    template <class V>
    void return_value(V&& v) {
      this->typed().value.emplace(std::forward<V>(v));
    }
  };
  struct VoidPromise : detail::TaskPromiseBase<void> {
    using detail::TaskPromiseBase<void>::TaskPromiseBase;
    Task get_return_object() { return Task(std::static_pointer_cast<detail::TaskState<void>>(this->state)); }
    void return_void() {}
  };

 public:
  using promise_type = std::conditional_t<std::is_void_v<T>, VoidPromise, ValuePromise>;

  Task() = default;
  bool IsCompleted() const { return state_ && state_->finished; }
  bool IsFaulted() const { return state_ && state_->error != nullptr; }

  bool await_ready() const noexcept { return !state_ || state_->finished; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::WaitOn(detail::StateOf(h), state_->done);
  }
  T await_resume() const {
    if (state_ && state_->error) std::rethrow_exception(state_->error);
    if constexpr (!std::is_void_v<T>) {
      if (!state_ || !state_->value) return T{};
      return *state_->value;
    }
  }

 private:
  explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::TaskState<T>> state_;
};

/// Waits one frame inside a task.
inline NextFrame Yield() { return {}; }

}  // namespace engine
