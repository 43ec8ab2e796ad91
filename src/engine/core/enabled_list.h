#pragma once
// The enabled components of one kind, for the system that steps them all once a frame.
#include <vector>

#include "engine/core/ref.h"

namespace engine {

template <class T>
class EnabledList {
 public:
  void Add(T* item) { items_.push_back(item); }
  void Remove(T* item) { std::erase(items_, item); }

  /// Calls `step` with each item enabled when the pass began and still alive. An item may enable, disable or
  /// destroy others while it steps: the pass walks the list as it was, through handles, in room kept from one pass
  /// to the next so that a frame allocates nothing.
  template <class F>
  void ForEach(F step) {
    std::vector<Ref<T>> pass = std::move(kept_);
    pass.assign(items_.begin(), items_.end());
    for (const Ref<T>& ref : pass)
      if (T* item = ref.Get()) step(*item);
    pass.clear();
    kept_ = std::move(pass);
  }

 private:
  std::vector<T*> items_;
  std::vector<Ref<T>> kept_;
};

}  // namespace engine
