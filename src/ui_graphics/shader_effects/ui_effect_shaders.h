#pragma once
// The GLSL ES shaders of the toolkit's effect materials, registered with the engine by name. Each draws a UI
// graphic's texture times its vertex colour and then changes it in its own way.
#include <memory>
#include <string_view>

namespace engine {
class Shader;
}  // namespace engine

namespace ui_graphics::effect_shaders {

inline constexpr std::string_view kGreyscale = "UI Effects/Greyscale";
inline constexpr std::string_view kSepia = "UI Effects/Sepia";
inline constexpr std::string_view kInvert = "UI Effects/Invert";
inline constexpr std::string_view kPixelate = "UI Effects/Pixelate";
inline constexpr std::string_view kScanlines = "UI Effects/Scanlines";
inline constexpr std::string_view kCrop = "UI Effects/Crop";
inline constexpr std::string_view kSoftMask = "UI Effects/Soft Mask";
inline constexpr std::string_view kParticles = "UI Effects/Particles";

// Uniforms beyond the engine's mainTex and tint.
/// Pixelate: the size of a block, in texels.
inline constexpr std::string_view kBlockSize = "blockSize";
/// Crop: the share of the picture's width cut away from the right, and of its height from the top, 0..1.
inline constexpr std::string_view kCropX = "cropX";
inline constexpr std::string_view kCropY = "cropY";
/// Soft mask: the mask texture, stretched over a rectangle of the canvas by maskTexScaleOffset.
inline constexpr std::string_view kMaskTex = "maskTex";
/// Soft mask: mask values at or below this hide; above it they fade in up to 1.
inline constexpr std::string_view kMaskThreshold = "maskThreshold";
/// Soft mask: 1 shows what the mask hides and hides what it shows (a float).
inline constexpr std::string_view kInvertMask = "invertMask";
/// Soft mask: 1 reads the mask from the texture's red channel instead of its alpha (an int).
inline constexpr std::string_view kMaskFromRed = "maskFromRed";
/// Soft mask: 1 hides everything outside the mask's rectangle; 0 repeats the mask's edge there (an int).
inline constexpr std::string_view kHideOutside = "hideOutside";

/// Registers them all with the engine; more calls do nothing.
void RegisterAll();
/// The shader of that name, registering the toolkit's first; null for an unknown name.
std::shared_ptr<engine::Shader> Find(std::string_view name);

}  // namespace ui_graphics::effect_shaders
