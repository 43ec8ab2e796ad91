#pragma once
// Coroutines and their waits. A coroutine belongs to a behaviour: it runs its first step inside
// StartCoroutine, waits at least a frame on any timed wait, and stops when its behaviour is
// disabled, its object deactivated or destroyed. Write `co_await` as a statement of its own or as
// the initialiser of a named local; never inside a condition, never around a braced temporary
// or a capturing lambda.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

namespace detail {

enum class WaitKind { None, NextFrame, ScaledSeconds, RealtimeSeconds, Until, FixedUpdate, EndOfFrame, Signal };

struct RoutineState;

/// A one-shot completion that routines can wait for: a finished routine or task, a finished load.
class Signal {
 public:
  bool fired() const { return fired_; }
  /// Marks it fired and resumes every routine waiting on it, at once.
  void Fire();
  void AddWaiter(const std::shared_ptr<RoutineState>& waiter);

 private:
  bool fired_ = false;
  std::vector<std::weak_ptr<RoutineState>> waiters_;
};

/// The scheduler's record of one running coroutine or task.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  virtual ~RoutineState() = default;
  std::coroutine_handle<> handle;
  ObjectHandle owner;
  std::string name;
  bool isTask = false;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
  std::exception_ptr error;
  WaitKind wait = WaitKind::None;
  double until = 0;
  int64_t frame = 0;
  std::function<bool()> predicate;
  std::shared_ptr<Signal> waitingOn;
  std::shared_ptr<Signal> done = std::make_shared<Signal>();
};

struct PromiseBase {
  std::shared_ptr<RoutineState> state;
  void unhandled_exception() noexcept { state->error = std::current_exception(); }
};

/// Runs and resumes routines; the frame loop drives its phases.
class Scheduler {
 public:
  static Scheduler& Instance();
  /// Registers a routine and runs its first step.
  void Start(const std::shared_ptr<RoutineState>& routine);
  /// Registers a routine that is already running its first step (an eager task).
  void Adopt(const std::shared_ptr<RoutineState>& routine);
  void Resume(RoutineState& routine);
  void Stop(RoutineState& routine);
  /// Stops the coroutines (not the tasks) of an owner; with `name`, only those of that name.
  void StopCoroutinesOf(ObjectHandle owner, const std::string* name = nullptr);
  /// Drops every routine of a destroyed owner, tasks included, without resuming them.
  void DropOwner(ObjectHandle owner);
  void RunFrameWaits();
  void RunFixedWaits();
  void RunEndOfFrameWaits();
  size_t Count() const;
  void Clear();

 private:
  void Finish(RoutineState& routine);
  void Kill(RoutineState& routine);
  void Compact();
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

template <class P>
RoutineState& StateOf(std::coroutine_handle<P> h) {
  return *h.promise().state;
}

/// Called by every wait as its routine suspends.
void Suspending(RoutineState& r);
/// Makes `r` wait for `signal`.
void WaitOn(RoutineState& r, const std::shared_ptr<Signal>& signal);
/// At the end of a routine: logs its error, marks it finished and resumes whoever waits for it.
void Finished(RoutineState& r) noexcept;

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) noexcept {
    Finished(*h.promise().state);
  }
  void await_resume() const noexcept {}
};

}  // namespace detail

/// What a behaviour's coroutine method returns.
class [[nodiscard]] Coroutine {
 public:
  struct promise_type : detail::PromiseBase {
    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    promise_type() { state = std::make_shared<detail::RoutineState>(); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    detail::FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
  };

  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Coroutine& operator=(Coroutine&& other) noexcept;
  Coroutine(const Coroutine&) = delete;
  ~Coroutine();

  /// Hands the coroutine over to the scheduler; it belongs to `owner` from then on.
  std::shared_ptr<detail::RoutineState> Release(ObjectHandle owner, bool isTask);

  /// Awaiting a coroutine inside another runs it as a nested coroutine of the same owner.
  bool await_ready() const noexcept { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> parent) {
    return SuspendParent(detail::StateOf(parent));
  }
  void await_resume();

 private:
  explicit Coroutine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  bool SuspendParent(detail::RoutineState& parent);
  std::coroutine_handle<promise_type> handle_;
  std::shared_ptr<detail::RoutineState> child_;
};

/// Refers to a started coroutine; can stop it or be awaited.
struct CoroutineHandle {
  std::weak_ptr<detail::RoutineState> routine;
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  bool await_ready() const noexcept { return !IsRunning(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::WaitOn(detail::StateOf(h), routine.lock()->done);
  }
  void await_resume() const noexcept {}
};

namespace detail {
/// Shared shape of the simple waits.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
void SetWait(RoutineState& r, WaitKind kind, double until, std::function<bool()> predicate = {});
}  // namespace detail

/// Waits until the next frame.
struct NextFrame : detail::WaitBase {
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::SetWait(detail::StateOf(h), detail::WaitKind::NextFrame, 0);
  }
};
/// Waits the given seconds of scaled time, and at least one frame.
struct WaitForSeconds : detail::WaitBase {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::SetWait(detail::StateOf(h), detail::WaitKind::ScaledSeconds, seconds);
  }
};
/// Waits the given seconds of unscaled time (goes on while paused), and at least one frame.
struct WaitForSecondsRealtime : detail::WaitBase {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::SetWait(detail::StateOf(h), detail::WaitKind::RealtimeSeconds, seconds);
  }
};
/// Waits until after the next fixed step's physics.
struct WaitForFixedUpdate : detail::WaitBase {
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::SetWait(detail::StateOf(h), detail::WaitKind::FixedUpdate, 0);
  }
};
/// Waits until the frame has been drawn.
struct WaitForEndOfFrame : detail::WaitBase {
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::SetWait(detail::StateOf(h), detail::WaitKind::EndOfFrame, 0);
  }
};
/// Checks the condition once a frame, from the next frame on, until it holds. Build it as a named
/// local and await that: `auto ready = WaitUntil(...); co_await ready;`.
struct WaitUntil : detail::WaitBase {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::SetWait(detail::StateOf(h), detail::WaitKind::Until, 0, condition);
  }
};

}  // namespace engine
