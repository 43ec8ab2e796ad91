#pragma once
// The behaviours that the snapping example uses to show what its light pager, its drum list and its month wheel
// do.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/list.h"
#include "engine/ui/text.h"
#include "ui_controls/pages/simple_page_snap.h"
#include "ui_controls/scrolling/carousel_vertical_scroller.h"
#include "ui_controls/scrolling/inertial_scroll_position.h"

namespace apps {

/// Shows on a label the page a light pager reports.
class RowPageReport final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<RowPageReport>& type);
  void Start() override;
  void Page(int page);

  engine::Ref<engine::ui::Text> label;
  engine::Ref<ui_controls::SimplePageSnap> pager;
  std::string name = "Row";
};

/// Shows which entry of a drum list stands on its centre line, and which was last tapped.
class DrumReport final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<DrumReport>& type);
  void Update() override;
  void Chosen(int index);

  engine::Ref<engine::ui::Text> label;
  engine::Ref<ui_controls::CarouselVerticalScroller> drum;

 private:
  std::string chosen_;
};

/// Places its children round a drum by an item-counted scroll position: child i on the centre line at position
/// i, the others above and below, smaller and fainter further off, and wrapping round. It tells the scroller how
/// many children there are.
class WheelLabels final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<WheelLabels>& type);
  void Start() override;
  void Place(float position);

  engine::Ref<ui_controls::InertialScrollPosition> scroller;
  float pitch = 90;           ///< Canvas units between neighbouring labels.
  float visibleRange = 2.6f;  ///< Labels further than this many items off are hidden.
};

/// Shows the item nearest a wheel's position as it moves, and the item it settled on.
class WheelReport final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<WheelReport>& type);
  void Start() override { Settled(0); }
  void Moved(float position);
  void Settled(int index);

  engine::Ref<engine::ui::Text> label;
  engine::List<std::string> names;

 private:
  std::string NameAt(int index) const;
};

}  // namespace apps
