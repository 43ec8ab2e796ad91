/*
 * Runs coroutines by keeping a record of each and resuming it when its wait is over. A wait stores
 * its kind in the record and suspends; the frame, fixed and end-of-frame passes then resume those
 * that are due, while signals resume their waiters directly from Fire. The scheduler owns the
 * frames it is given: stopping destroys a suspended frame at once, but a running one only after it
 * has suspended, in Compact.
 */
#include "engine/core/coroutine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace detail {

namespace {
std::string OwnerPath(const RoutineState& r) {
  Object* owner = Object::Find(r.owner);
  return owner ? owner->DebugPath() : std::string();
}
// True only for a suspended routine that may still be resumed.
bool Waiting(const RoutineState& r) { return !r.finished && !r.stopRequested && !r.running; }
}  // namespace

void Signal::Fire() {
  if (fired_) return;
  fired_ = true;
  // Moved out first, because a resumed routine may add waiters while the loop runs.
  auto waiters = std::move(waiters_);
  waiters_.clear();
  for (auto& weak : waiters) {
    auto r = weak.lock();
    // Entries are never removed from the list, so a waiter may since have died, been stopped or
    // moved on to another wait.
    if (!r || r->waitingOn.get() != this || !Waiting(*r)) continue;
    r->waitingOn.reset();
    Scheduler::Instance().Resume(*r);
  }
}

void Signal::AddWaiter(const std::shared_ptr<RoutineState>& waiter) { waiters_.push_back(waiter); }

// Resume refuses a routine marked as running, so each wait has to clear the flag.
void Suspending(RoutineState& r) { r.running = false; }

void SetWait(RoutineState& r, WaitKind kind, double seconds, std::function<bool()> predicate) {
  r.wait = kind;
  // RunFrameWaits skips the routine until a later frame, so even a wait of 0 seconds lasts one
  // frame.
  r.frame = Time::frameCount();
  if (kind == WaitKind::ScaledSeconds)
    r.until = Time::timeAsDouble() + seconds;
  else if (kind == WaitKind::RealtimeSeconds)
    r.until = Time::unscaledTimeAsDouble() + seconds;
  r.predicate = std::move(predicate);
  Suspending(r);
}

// A signal that has already fired wakes nobody added later, so callers must first check that the
// routine behind it is still unfinished.
void WaitOn(RoutineState& r, const std::shared_ptr<Signal>& signal) {
  r.wait = WaitKind::Signal;
  r.waitingOn = signal;
  Suspending(r);
  signal->AddWaiter(r.shared_from_this());
}

void Finished(RoutineState& r) noexcept {
  r.finished = true;
  r.wait = WaitKind::None;
  if (r.error) {
    try {
      std::rethrow_exception(r.error);
    } catch (const std::exception& e) {
      Debug::LogException(e.what(), OwnerPath(r));
    } catch (...) {
      Debug::LogException("unknown exception in a coroutine", OwnerPath(r));
    }
    // A coroutine's error ends with the log entry and its awaiting parent carries on. A task keeps
    // the error for await_resume to rethrow in the parent.
    if (!r.isTask) r.error = nullptr;
  }
  auto done = r.done;  // keep it alive while waiters run
  try {
    done->Fire();
  } catch (...) {
    Debug::LogException("exception while resuming a routine's waiters", OwnerPath(r));
  }
  // Cleared last: while waiters run, the flag stops Compact from destroying this frame, which is
  // still inside its final suspend.
  r.running = false;
}

Scheduler& Scheduler::Instance() {
  static Scheduler scheduler;
  return scheduler;
}

void Scheduler::Start(const std::shared_ptr<RoutineState>& routine) {
  // Registered before the first step, which may already finish the routine by the time Start
  // returns.
  routines_.push_back(routine);
  Resume(*routine);
}

void Scheduler::Adopt(const std::shared_ptr<RoutineState>& routine) {
  // The body is already executing, so Resume must refuse it until its first wait.
  routine->running = true;
  routines_.push_back(routine);
}

void Scheduler::Resume(RoutineState& r) {
  if (r.finished || r.stopRequested || r.running || !r.handle) return;
  // An owner index of 0 means no owner, and the routine runs without this check.
  if (r.owner.index != 0 && !Object::Find(r.owner)) {
    r.stopRequested = true;  // the owner died: never resumed
    return;
  }
  // The old wait is cleared before resuming, because the body sets its next one during resume().
  r.wait = WaitKind::None;
  r.predicate = nullptr;
  r.running = true;
  // The body may drop the last other reference to its record, which is still written after
  // resume() returns.
  auto keep = r.shared_from_this();
  r.handle.resume();
  r.running = false;
}

void Scheduler::Stop(RoutineState& r) {
  if (r.finished) return;
  r.stopRequested = true;
  // A frame cannot be destroyed while it executes; a running routine is only marked, and Compact
  // destroys it later.
  if (!r.running) Kill(r);
}

void Scheduler::Kill(RoutineState& r) {
  if (r.handle) {
    // The handle is cleared before destroy(), which runs the destructors of the frame's locals; if
    // they lead back here, they find nothing to destroy twice.
    auto h = std::exchange(r.handle, nullptr);
    h.destroy();
  }
}

void Scheduler::StopCoroutinesOf(ObjectHandle owner, const std::string* name) {
  // Stop can run destructors that start routines and reallocate the vector, hence the index and
  // the copied pointer.
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto r = routines_[i];
    if (r->owner == owner && !r->isTask && (!name || r->name == *name)) Stop(*r);
  }
}

void Scheduler::DropOwner(ObjectHandle owner) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto r = routines_[i];
    if (r->owner == owner) Stop(*r);
  }
}

void Scheduler::RunFrameWaits() {
  const int64_t frame = Time::frameCount();
  // Routines started during the pass lie beyond count and are left for a later one. The second
  // bound covers a list that shrinks meanwhile.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    auto r = routines_[i];
    // A wait begun in frame 10 is first examined in frame 11.
    if (!Waiting(*r) || r->frame >= frame) continue;
    bool ready = false;
    switch (r->wait) {
      case WaitKind::NextFrame:
        ready = true;
        break;
      case WaitKind::ScaledSeconds:
        ready = Time::timeAsDouble() >= r->until;
        break;
      case WaitKind::RealtimeSeconds:
        ready = Time::unscaledTimeAsDouble() >= r->until;
        break;
      case WaitKind::Until: {
        bool value = false;
        try {
          value = r->predicate && r->predicate();
        } catch (const std::exception& e) {
          Debug::LogException(e.what(), OwnerPath(*r));
          Stop(*r);
          continue;
        }
        ready = value;
        break;
      }
      default:
        break;
    }
    if (ready) Resume(*r);
  }
  Compact();
}

void Scheduler::RunFixedWaits() {
  const size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    auto r = routines_[i];
    if (Waiting(*r) && r->wait == WaitKind::FixedUpdate) Resume(*r);
  }
  Compact();
}

void Scheduler::RunEndOfFrameWaits() {
  const size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    auto r = routines_[i];
    if (Waiting(*r) && r->wait == WaitKind::EndOfFrame) Resume(*r);
  }
  Compact();
}

void Scheduler::Compact() {
  for (auto& r : routines_) {
    if ((r->finished || r->stopRequested) && !r->running) Kill(*r);
  }
  // Also drops records whose frame Stop destroyed earlier; a running routine still has its handle
  // and stays.
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) { return !r->handle; });
}

size_t Scheduler::Count() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [](const auto& r) { return !r->finished && !r->stopRequested; }));
}

void Scheduler::Clear() {
  for (auto& r : routines_) {
    r->stopRequested = true;
    Kill(*r);
  }
  routines_.clear();
}

}  // namespace detail

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

Coroutine::~Coroutine() {
  // Non-null only if the coroutine was never released; after Release the scheduler destroys the
  // frame.
  if (handle_) handle_.destroy();
}

std::shared_ptr<detail::RoutineState> Coroutine::Release(ObjectHandle owner, bool isTask) {
  // A second Release, or one on a moved-from coroutine, yields null.
  if (!handle_) return nullptr;
  auto state = handle_.promise().state;
  state->handle = std::exchange(handle_, nullptr);
  state->owner = owner;
  state->isTask = isTask;
  return state;
}

bool Coroutine::SuspendParent(detail::RoutineState& parent) {
  child_ = Release(parent.owner, parent.isTask);
  if (!child_) return false;
  // Sharing the name lets a stop by name reach nested coroutines as well.
  child_->name = parent.name;
  detail::Scheduler::Instance().Start(child_);
  // The child ended within its first step and its signal has fired, so waiting would never end.
  // Returning false lets the parent continue at once.
  if (child_->finished) return false;
  detail::WaitOn(parent, child_->done);
  return true;
}

void Coroutine::await_resume() {
  if (child_ && child_->error) std::rethrow_exception(child_->error);
}

bool CoroutineHandle::IsRunning() const {
  // An expired record counts as not running; the handle does not keep it alive.
  auto r = routine.lock();
  return r && !r->finished && !r->stopRequested;
}

}  // namespace engine
