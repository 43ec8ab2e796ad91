#pragma once
// The behaviours that the pagers example uses to show what its pagers and scroll helpers do.
#include "engine/core/behaviour.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui_controls/scrolling/scroll_rect_tween_mover.h"
#include "ui_controls/tweens/tween_runner.h"

namespace apps {

/// Shows on a label the page a pager reports and whether it has settled, and slides a meter to match.
class PagerReport final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<PagerReport>& type);
  void Awake() override;
  void Page(int page);
  void Settled(int page);
  void MeterMoved(float width);

  engine::Ref<engine::ui::Text> label;
  engine::Ref<engine::ui::RectTransform> meter;  ///< Its width shows how far along the pages are.
  int pages = 5;
  float meterWidth = 600;  ///< The meter's width on the last page.
  std::string name = "pager";

 private:
  void Show();
  int page_ = 0;
  bool settled_ = true;
  ui_controls::TweenRunner<ui_controls::FloatTweenValue> runner_;
};

/// Buttons' ends of a list: glide or jump to its top or bottom.
class ScrollJumps final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ScrollJumps>& type);
  void GlideToTop();
  void GlideToBottom();
  void JumpToTop();
  void JumpToBottom();

  engine::Ref<ui_controls::ScrollRectTweenMover> mover;
};

}  // namespace apps
