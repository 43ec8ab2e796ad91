#pragma once
// The behaviours that the lists example uses to show what its long lists and selection scrollers do.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace apps {

/// Shows the label of the selected object while the selection lies under `within`, and whether it is wholly in
/// the view of `within` (or, with `centred`, whether it stands at the view's centre).
class SelectionReport final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<SelectionReport>& type);
  void Update() override;

  engine::Ref<engine::ui::Text> label;
  engine::Ref<engine::ui::RectTransform> within;
  bool centred = false;
  std::string idle = "Nothing selected here";
};

/// Shows the name of the content child nearest the centre of a scroll rect's view, and whether the children
/// cover the whole view.
class MiddleItemReport final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<MiddleItemReport>& type);
  void Update() override;

  engine::Ref<engine::ui::Text> label;
  engine::Ref<engine::ui::ScrollRect> view;
};

/// Counts the active children of `content`.
class AwakeCountReport final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<AwakeCountReport>& type);
  void Update() override;

  engine::Ref<engine::ui::Text> label;
  engine::Ref<engine::Transform> content;
  std::string noun = "rows";
};

/// Shows which rows of a long list are at its top, and the row it settled on.
class RowsReport final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<RowsReport>& type);
  void Start() override { Moved(0); }
  void Moved(float position);
  void Settled(int index);

  engine::Ref<engine::ui::Text> label;
  int count = 100000;
};

}  // namespace apps
