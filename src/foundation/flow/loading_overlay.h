#pragma once
// The overlay that covers the screen while a scene loads. It lives on a boot-scene object that
// survives scene loads; its visibility is that object's active flag, so whatever its children
// draw shows only while it is up. Screens that finish loads of their own hold it up until they
// release it.
#include "engine/assets/async_operation.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace foundation {

class LoadingOverlay final : public engine::Behaviour {
 public:
  static LoadingOverlay* Instance() { return instance_.Get(); }

  /// Shows the overlay for a scene load (except when the title reloads itself) and watches it.
  void ShowForOperation(engine::AsyncOperation operation, int buildIndex);
  /// Shows it until Release, whatever loads finish meanwhile.
  void ShowUntilReleased();
  void Release();
  void Hide();

  bool tracking() const { return tracking_; }
  bool held() const { return held_; }
  bool visible() const { return gameObject().activeSelf(); }

  void Awake() override;
  /// Puts the loading caption from the string tables on the caption text.
  void Start() override;
  /// Hides the overlay in the first frame in which the watched load is done, unless it is held.
  void Update() override;

  /// The caption's panel under the overlay, and its text under that panel.
  static constexpr std::string_view kCaptionPanelPath = "Cover";
  static constexpr std::string_view kCaptionTextPath = "Caption";

 private:
  static inline engine::Ref<LoadingOverlay> instance_;
  bool tracking_ = false;
  bool held_ = false;
  engine::AsyncOperation operation_;
};

}  // namespace foundation
