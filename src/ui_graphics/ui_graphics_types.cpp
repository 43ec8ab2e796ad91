/*
 * Hands the module's component types to the engine's type registry from a single function, in
 * groups, and has the shader effects' own registration run along the way. The types are passed as
 * template arguments, and their headers are included above. A new component of this module needs
 * both its header and an entry in one of the lists here.
 */
#include "ui_graphics/ui_graphics_types.h"

#include "engine/core/type_info.h"
#include "ui_graphics/color_picker/hsv_color_picker.h"
#include "ui_graphics/curved/curve_handle.h"
#include "ui_graphics/curved/curved_graphic_effect.h"
#include "ui_graphics/curved/curved_graphic_effect_variant.h"
#include "ui_graphics/curved/curved_text_graphic_effect.h"
#include "ui_graphics/gradients/gradient_mesh_effect.h"
#include "ui_graphics/gradients/two_color_gradient_effect.h"
#include "ui_graphics/lines/grid_line_graphic.h"
#include "ui_graphics/lines/line_anchor_linker.h"
#include "ui_graphics/lines/polyline_graphic.h"
#include "ui_graphics/lines/textured_polyline_graphic.h"
#include "ui_graphics/motion/pointer_tilt_effect.h"
#include "ui_graphics/motion/press_scale_effect.h"
#include "ui_graphics/outlines/font_scaled_outline.h"
#include "ui_graphics/outlines/font_scaled_outline_effect.h"
#include "ui_graphics/outlines/mesh_flip_effect.h"
#include "ui_graphics/particles/canvas_particle_graphic.h"
#include "ui_graphics/picker_views/color_channel_slider.h"
#include "ui_graphics/picker_views/color_channel_slider_image.h"
#include "ui_graphics/picker_views/color_preset_list.h"
#include "ui_graphics/picker_views/color_swatch_image.h"
#include "ui_graphics/picker_views/color_value_label.h"
#include "ui_graphics/picker_views/hex_colour_input.h"
#include "ui_graphics/picker_views/renderer_color_follower.h"
#include "ui_graphics/picker_views/saturation_value_box.h"
#include "ui_graphics/rich_text/icon_rich_text.h"
#include "ui_graphics/shader_effects/crop_shader_effect.h"
#include "ui_graphics/shader_effects/shader_effect.h"
#include "ui_graphics/shader_effects/soft_edge_mask_effect.h"
#include "ui_graphics/shader_effects/ui_effect_shaders.h"
#include "ui_graphics/shapes/circle_graphic.h"
#include "ui_graphics/shapes/cut_corner_rect_graphic.h"
#include "ui_graphics/shapes/diamond_graph_graphic.h"
#include "ui_graphics/shapes/polygon_graphic.h"
#include "ui_graphics/shapes/raycast_only_graphic.h"
#include "ui_graphics/shine/shine_band_controller.h"
#include "ui_graphics/shine/shine_band_graphic.h"
#include "ui_graphics/text_effects/curved_text_effect.h"
#include "ui_graphics/text_effects/cylinder_text_effect.h"
#include "ui_graphics/text_effects/letter_spacing_effect.h"
#include "ui_graphics/text_effects/monospace_text_effect.h"

namespace ui_graphics {

// Keeps no record of having run: a second call would pass the whole list to the registry again.
void RegisterUiGraphicsTypes() {
  // Lines and their helpers.
  engine::RegisterTypes<PolylineGraphic, GridLineGraphic, LineAnchorLinker, TexturedPolylineGraphic>();
  // Shapes.
  engine::RegisterTypes<CircleGraphic, CutCornerRectGraphic, PolygonGraphic, DiamondGraphGraphic, RaycastOnlyGraphic>();
  // Mesh effects: bends, text layout, gradients, outlines and flips.
  engine::RegisterTypes<CurveHandle, CurvedGraphicEffect, CurvedGraphicEffectVariant, CurvedTextGraphicEffect>();
  // The first two read the mesh beside the text's string, six vertices to a character, and so need
  // a Text on their object. The last two move vertices one by one and never look at a string.
  engine::RegisterTypes<LetterSpacingEffect, MonospaceTextEffect, CurvedTextEffect, CylinderTextEffect>();
  engine::RegisterTypes<TwoColorGradientEffect, GradientMeshEffect>();
  engine::RegisterTypes<FontScaledOutlineEffect, FontScaledOutline, MeshFlipEffect>();
  // The colour picker and its views.
  engine::RegisterTypes<HsvColorPicker>();
  engine::RegisterTypes<ColorSwatchImage, ColorValueLabel, ColorPresetList, RendererColorFollower>();
  engine::RegisterTypes<ColorChannelSlider, ColorChannelSliderImage, HexColourInput, SaturationValueBox>();
  // Shader materials, particles, rich text, shine and motion.
  effect_shaders::RegisterAll();
  engine::RegisterTypes<ShaderEffectA, ShaderEffectB, ShaderEffectC, ShaderEffectD, ShaderEffectE>();
  engine::RegisterTypes<CropShaderEffect, SoftEdgeMaskEffect, CanvasParticleGraphic>();
  // ShineBandController adds a ShineBandGraphic to an object it creates in Awake, but the graphic
  // is a component with described properties of its own and has its own entry.
  engine::RegisterTypes<ShineBandGraphic, ShineBandController, PressScaleEffect, PointerTiltEffect>();
  engine::RegisterTypes<IconRichText>();
}

}  // namespace ui_graphics
