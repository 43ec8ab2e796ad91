/*
 * Hands the toolkit's component classes to the engine's type registration in one pass, so that
 * scene data can name them. The single function is a run of RegisterTypes calls; it takes no
 * input, returns nothing and keeps no state here. The classes come from the headers included above
 * it, so a new component needs both its include and an entry in one of the lists. The call belongs
 * before the loading of a scene that uses these components.
 */
#include "ui_controls/ui_controls_types.h"

#include "engine/core/type_info.h"
#include "ui_controls/buttons/color_highlight_graphic.h"
#include "ui_controls/buttons/expanding_toggle.h"
#include "ui_controls/buttons/pointer_button_events.h"
#include "ui_controls/buttons/recharge_button.h"
#include "ui_controls/buttons/single_pointer_scroll_rect.h"
#include "ui_controls/buttons/state_tint.h"
#include "ui_controls/buttons/submit_presses_button.h"
#include "ui_controls/combo_boxes/filtering_combo_box.h"
#include "ui_controls/combo_boxes/selection_drop_down.h"
#include "ui_controls/combo_boxes/text_combo_box.h"
#include "ui_controls/dials/radial_dial_control.h"
#include "ui_controls/dials/rotary_knob.h"
#include "ui_controls/dragging/drag_reorder_drop_reporter.h"
#include "ui_controls/dragging/drag_reorder_element.h"
#include "ui_controls/dragging/drag_reorder_list.h"
#include "ui_controls/dragging/drag_reorder_list_content.h"
#include "ui_controls/dragging/draggable_window.h"
#include "ui_controls/dragging/panel_aspect_resizer.h"
#include "ui_controls/dragging/panel_drag_mover.h"
#include "ui_controls/dragging/panel_drag_scaler.h"
#include "ui_controls/input/centre_pointer_input_module.h"
#include "ui_controls/input/cursor_input_module.h"
#include "ui_controls/input/dpi_helpers.h"
#include "ui_controls/input/input_field_refocus.h"
#include "ui_controls/input/mouse_world_cursor.h"
#include "ui_controls/input/navigation_input_module.h"
#include "ui_controls/input/return_key_submit.h"
#include "ui_controls/input/tab_key_navigator.h"
#include "ui_controls/layout/circular_child_layout.h"
#include "ui_controls/layout/curved_layout_group.h"
#include "ui_controls/layout/flow_layout_group.h"
#include "ui_controls/layout/table_grid_layout.h"
#include "ui_controls/layout/tile_multiple_size_fitter.h"
#include "ui_controls/lists/recycling_scroll_list.h"
#include "ui_controls/lists/scroll_viewport_culler.h"
#include "ui_controls/menus/menu_stack_manager.h"
#include "ui_controls/pages/horizontal_page_snap.h"
#include "ui_controls/pages/page_snap_pagination.h"
#include "ui_controls/pages/page_snap_scrollbar_bridge.h"
#include "ui_controls/pages/simple_page_snap.h"
#include "ui_controls/pages/vertical_page_snap.h"
#include "ui_controls/scrolling/carousel_vertical_scroller.h"
#include "ui_controls/scrolling/inertial_scroll_position.h"
#include "ui_controls/scrolling/nested_scroll_axis_router.h"
#include "ui_controls/scrolling/parent_routing_scroll_rect.h"
#include "ui_controls/scrolling/scroll_rect_follower.h"
#include "ui_controls/scrolling/scroll_rect_tween_mover.h"
#include "ui_controls/scrolling/selection_auto_scroller.h"
#include "ui_controls/scrolling/selection_auto_scroller_xy.h"
#include "ui_controls/segments/plus_minus_stepper.h"
#include "ui_controls/segments/plus_minus_stepper_side.h"
#include "ui_controls/segments/segment_button.h"
#include "ui_controls/segments/segmented_button_bar.h"
#include "ui_controls/selection/alpha_hit_test_filter.h"
#include "ui_controls/selection/box_selection_tool.h"
#include "ui_controls/sliders/two_axis_slider.h"
#include "ui_controls/toggles/grouped_toggle.h"
#include "ui_controls/toggles/grouped_toggle_set.h"
#include "ui_controls/tooltips/cursor_tooltip.h"
#include "ui_controls/tooltips/tooltip_panel.h"
#include "ui_controls/tweens/curve_scale_tween.h"

namespace ui_controls {

// The classes are template arguments, so a misspelt name or a lost include stops the build,
// whereas a class left out of the lists still compiles and is simply not registered here. The
// lists follow use and not folders: the headers for sliders, toggles, segments and dials all feed
// the selectable controls. Nothing guards against a repeated call, which goes through all the
// registrations again.
void RegisterUiControlsTypes() {
  // Pagers.
  engine::RegisterTypes<HorizontalPageSnap, VerticalPageSnap, PageSnapScrollbarBridge, PageSnapPagination,
                        SimplePageSnap>();
  // Scroll helpers.
  engine::RegisterTypes<ScrollRectTweenMover, ParentRoutingScrollRect, NestedScrollAxisRouter, ScrollRectFollower>();
  // SelectionAutoScroller and SelectionAutoScrollerXY are separate classes with separate headers,
  // so each has its own entry.
  engine::RegisterTypes<InertialScrollPosition, CarouselVerticalScroller, SelectionAutoScroller,
                        SelectionAutoScrollerXY>();
  // Long lists.
  engine::RegisterTypes<RecyclingScrollList, ScrollViewportCuller>();
  // Tweens.
  engine::RegisterTypes<CurveScaleTween>();
  // Selectable controls.
  engine::RegisterTypes<TwoAxisSlider, GroupedToggle, GroupedToggleSet, SegmentedButtonBar, SegmentButton>();
  // PlusMinusStepperSide is listed beside PlusMinusStepper, as SegmentButton is beside
  // SegmentedButtonBar: a class that scene data names needs an entry even when it works as part of
  // another.
  engine::RegisterTypes<PlusMinusStepper, PlusMinusStepperSide, RotaryKnob, RadialDialControl>();
  // Buttons and highlight helpers.
  engine::RegisterTypes<RechargeButton, PointerButtonEvents, SubmitPressesButton, ColorHighlightGraphic, StateTint>();
  // ExpandingToggleSettings has no include that bears its name; it arrives through one of the
  // headers above, so removing an include that looks unrelated can break this list.
  engine::RegisterTypes<ExpandingToggleSettings, ExpandingToggle, SinglePointerScrollRect>();
  // Combo boxes.
  engine::RegisterTypes<FilteringComboBox, TextComboBox, SelectionDropDown>();
  // Input modules and keyboard helpers.
  engine::RegisterTypes<NavigationInputModule, CentrePointerInputModule, CursorInputModule, MouseWorldCursor>();
  // DpiDragThreshold and DpiReadout likewise have no includes of their own names.
  engine::RegisterTypes<TabKeyNavigator, ReturnKeySubmit, InputFieldRefocus, DpiDragThreshold, DpiReadout>();
  // Layouts.
  engine::RegisterTypes<FlowLayoutGroup, TableGridLayout, CurvedLayoutGroup, CircularChildLayout,
                        TileMultipleSizeFitter>();
  // Tooltips and the menu stack.
  engine::RegisterTypes<TooltipPanel, CursorTooltip, MenuStackManager>();
  // Dragging and selection.
  engine::RegisterTypes<DragReorderList, DragReorderListContent, DragReorderElement, DragReorderDropReporter>();
  engine::RegisterTypes<PanelDragMover, PanelDragScaler, PanelAspectResizer, DraggableWindow>();
  // Vector3ArrayWrapper shares this namespace but has no entry: it is a plain value held in a
  // component's field, and scene data reaches it through its FieldCodec.
  engine::RegisterTypes<BoxSelectionTool, AlphaHitTestFilter>();
}

}  // namespace ui_controls
