#pragma once
// Loads scenes by build index, asynchronously, behind the loading overlay.
#include <cstdint>

#include "engine/assets/async_operation.h"

namespace foundation {

class SceneLoader {
 public:
  /// Starts the load (single mode) and shows the overlay for it. While an earlier load is still
  /// under way the request is ignored.
  static void LoadLevel(int buildIndex);
  /// A load started here has not finished yet.
  static bool IsLoading();

 private:
  static inline engine::AsyncOperation pending_;
  static inline int64_t pendingFrame_ = 0;  ///< A world reset restarts the frame count and drops the load.
};

}  // namespace foundation
