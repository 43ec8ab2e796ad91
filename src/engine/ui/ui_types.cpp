/*
 * Registers the UI component types with the engine's type system, grouped by role: basic drawing
 * and canvases, mesh effects, layout, events, GuiText and the interactive controls. The headers
 * above supply the full class definitions that the RegisterTypes templates are given.
 */
#include "engine/ui/ui_types.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/input_field_caret.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/toggle_group.h"
#include "engine/ui/effects/outline.h"
#include "engine/ui/effects/position_as_uv1.h"
#include "engine/ui/effects/shadow.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/standalone_input_module.h"
#include "engine/ui/gui_text.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/aspect_ratio_fitter.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/horizontal_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

// A new component needs its header included above and its class added to one of these lists;
// nothing here discovers types by itself. Shared bases are not listed: MaskableGraphic, for
// instance, is named only as the base in Text::Describe.
void RegisterUiTypes() {
  RegisterTypes<RectTransform, Canvas, CanvasScaler, CanvasGroup, CanvasRenderer, Image, RawImage, Text, Mask,
                RectMask2D>();
  RegisterTypes<Shadow, Outline, PositionAsUV1>();
  RegisterTypes<LayoutElement, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter,
                AspectRatioFitter>();
  RegisterTypes<EventSystem, StandaloneInputModule, GraphicRaycaster, EventTrigger>();
  RegisterTypes<GuiText>();
  // InputFieldCaret is registered next to InputField as a component type of its own.
  RegisterTypes<Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollRect, InputField, InputFieldCaret>();
}

}  // namespace engine::ui
