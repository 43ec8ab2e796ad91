#pragma once
// The behaviours that the input, crosshair, layout and dragging examples use to show what the toolkit's
// components do.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_controls/layout/circular_child_layout.h"
#include "ui_controls/layout/curved_layout_group.h"
#include "ui_controls/layout/flow_layout_group.h"
#include "ui_controls/layout/table_grid_layout.h"
#include "ui_controls/selection/box_selectable_item.h"
#include "ui_controls/selection/box_selection_tool.h"
#include "ui_controls/tooltips/cursor_tooltip.h"
#include "ui_controls/tooltips/tooltip_panel.h"

namespace apps {

/// Shows one line of what happened on a label: "Selected: Green", "Pressed Red", and so on.
class ExampleReport final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ExampleReport>& type);
  void Update() override;
  /// Sets the label to the text.
  void Say(std::string text);
  void Pressed(std::string name) { Say("Pressed " + name); }
  void Sent(std::string text) { Say("Sent \"" + text + "\""); }

  engine::Ref<engine::ui::Text> label;
  /// When set, shows the event system's selection on it every frame.
  engine::Ref<engine::ui::Text> selectionLabel;
};

/// A world object that the world cursor points at: it grows while the cursor is inside and reports a submit.
class WorldTarget final : public engine::Behaviour,
                          public engine::ui::IPointerEnterHandler,
                          public engine::ui::IPointerExitHandler,
                          public engine::ui::ISubmitHandler {
 public:
  static void Describe(engine::TypeInfo<WorldTarget>& type);
  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;
  void OnSubmit(engine::ui::BaseEventData& eventData) override;

  engine::Ref<ExampleReport> report;
  float hoverScale = 1.3f;
};

/// Slides its rectangle one `step` sideways for each press of Left or Right, the other way, so that what lies
/// that way comes to the middle; it stays within `minX` to `maxX`.
class StripMover final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<StripMover>& type);
  void Start() override;
  void Update() override;

  float step = 340;    ///< Canvas units a press.
  float speed = 2400;  ///< Canvas units a second while it glides.
  float minX = -600;
  float maxX = 600;

 private:
  float target_ = 0;
};

/// Grows while a pointer is over it.
class HoverGrow final : public engine::Behaviour,
                        public engine::ui::IPointerEnterHandler,
                        public engine::ui::IPointerExitHandler {
 public:
  static void Describe(engine::TypeInfo<HoverGrow>& type);
  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;
  float scale = 1.12f;
};

/// Reports a click and its count.
class ClickTarget final : public engine::Behaviour, public engine::ui::IPointerClickHandler {
 public:
  static void Describe(engine::TypeInfo<ClickTarget>& type);
  void OnPointerClick(engine::ui::PointerEventData& eventData) override;
  engine::Ref<ExampleReport> report;
};

/// Reports a submit; a press of the centre pointer on it submits instead of clicking.
class SubmitTarget final : public engine::Behaviour, public engine::ui::ISubmitHandler {
 public:
  static void Describe(engine::TypeInfo<SubmitTarget>& type);
  void OnSubmit(engine::ui::BaseEventData& eventData) override;
  engine::Ref<ExampleReport> report;
};

/// Shows what the centre pointer is aimed at.
class LookReport final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<LookReport>& type);
  void Update() override;
  engine::Ref<engine::ui::Text> label;
};

/// Shows its text in a tooltip while the pointer is over it.
class TooltipSource final : public engine::Behaviour,
                            public engine::ui::IPointerEnterHandler,
                            public engine::ui::IPointerExitHandler {
 public:
  static void Describe(engine::TypeInfo<TooltipSource>& type);
  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;

  std::string text;
  engine::Ref<ui_controls::TooltipPanel> panel;    ///< Either this,
  engine::Ref<ui_controls::CursorTooltip> cursor;  ///< or this.
};

/// The buttons of the layouts example: add a word to the flow, turn the table, bend the fan, spin the dial.
class LayoutControls final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<LayoutControls>& type);
  void AddWord();
  void TurnTable();
  void Bend();
  void Spin();

  engine::Ref<ui_controls::FlowLayoutGroup> flow;
  engine::Ref<engine::GameObject> wordTemplate;  ///< Copied for each new word.
  engine::Ref<ui_controls::TableGridLayout> table;
  engine::Ref<ui_controls::CurvedLayoutGroup> fan;
  engine::Ref<ui_controls::CircularChildLayout> dial;
  engine::Ref<ExampleReport> report;

 private:
  int words_ = 0;
};

/// A tile of the box selection: its image shows whether it is selected, about to be, or neither.
class SelectableTile final : public engine::Behaviour, public ui_controls::BoxSelectableItem {
 public:
  static void Describe(engine::TypeInfo<SelectableTile>& type);
  bool isSelected() const override { return selected_; }
  void SetIsSelected(bool selected) override;
  bool isPending() const override { return pending_; }
  void SetIsPending(bool pending) override;
  engine::Transform& transform() const override { return Behaviour::transform(); }

  engine::Color normal{0.35f, 0.38f, 0.7f, 1};
  engine::Color pendingColor{1, 0.85f, 0.45f, 1};
  engine::Color selectedColor{0.48f, 0.88f, 0.63f, 1};

 private:
  void Show();
  bool selected_ = false;
  bool pending_ = false;
};

/// Reports how many tiles the box selection holds, and sends the windows home.
class TileSelectionReport final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<TileSelectionReport>& type);
  void Start() override;
  void Selected(std::vector<ui_controls::BoxSelectableItem*> items);
  void ResetWindows();

  engine::Ref<ui_controls::BoxSelectionTool> tool;
  engine::Ref<ExampleReport> report;
};

/// Shows where the floating panel and the window are, and the panel's scale and size, every frame.
class PanelReport final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<PanelReport>& type);
  void Update() override;

  engine::Ref<engine::ui::RectTransform> panel;
  engine::Ref<engine::ui::RectTransform> window;
  engine::Ref<engine::ui::Text> label;
};

void RegisterToolkitExampleTypes();

}  // namespace apps
