/*
 * Hands out an operation's completed event and finishes it at most once, through state that copies
 * share.
 */
#include "engine/assets/async_operation.h"

namespace engine {

Event<AsyncOperation>& AsyncOperation::completed() {
  static Event<AsyncOperation> never;
  return state_ ? *state_->completed : never;
}

void AsyncOperation::Finish(const std::shared_ptr<detail::OperationState>& state) {
  if (!state || state->isDone) return;
  state->isDone = true;
  state->progress = 1;
  state->completed->Invoke(AsyncOperation(state));
  // This copy keeps the signal alive while Fire resumes waiters.
  auto done = state->done;
  done->Fire();
}

}  // namespace engine
