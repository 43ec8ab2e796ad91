#pragma once
// Reading and writing image files: PNG (and the other raster formats the decoder knows) and SVG rasterised at a
// requested pixel size. Failures give an empty image and a logged error naming the source, never a crash.
//
// The SVG rasteriser handles paths, shapes, strokes, groups, transforms, opacity and gradients. It ignores <use>,
// clips, masks, filters, patterns and text; it draws rgba() and most colour names grey, streaks dashes on closed
// shapes, and needs gradient coordinates in percentages or user space.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/vector.h"
#include "engine/graphics/image.h"

namespace engine {

/// Decodes a PNG held in memory. `source` names it in errors.
Image DecodeImage(std::span<const uint8_t> bytes, std::string_view source);

/// Rasterises an SVG held in memory to fit inside `size` pixels, keeping its aspect. A zero axis follows from the
/// other; zero on both gives the drawing's own size.
Image DecodeSvg(std::span<const uint8_t> bytes, Vector2Int size, std::string_view source);

/// Rasterises an SVG at `scale` pixels for each unit of its own size.
Image DecodeSvgScaled(std::span<const uint8_t> bytes, float scale, std::string_view source);

/// The drawing's own size in user units, from the root's width and height or else its viewBox; zero when neither is
/// readable.
Vector2 SvgSize(std::span<const uint8_t> bytes);

/// Loads a PNG, or an SVG at its own size, by the file's extension.
Image LoadImageFile(const std::string& path);

/// Writes the image as a PNG (top row first, as files keep it). Logs an error and returns false on failure.
bool SavePng(const Image& image, const std::string& path);

}  // namespace engine
