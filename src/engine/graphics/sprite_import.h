#pragma once
// Turning picture files into textures and sprites for a given real pixel scale. The asset loaders for pictures call
// these: each takes a file's bytes, its path (for its kind and for messages) and the scale, real pixels per design
// pixel, that the window shows the design screen at (Screen::pixelScale()).
//
// Pictures are authored at the design screen's size: one SVG user unit, or one PNG pixel, is one design pixel. An
// SVG is rasterised at the scale, so it is sharp at any window size; a PNG is shrunk when the scale is below 1 and
// otherwise kept as it is. A sprite keeps its world size whatever scale it was made at: its pixelsPerUnit follows
// the pixels it got.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"

namespace engine {

struct SpriteImportSettings {
  float pixelsPerUnit = 100;  ///< Design pixels for one world unit.
  Vector2 pivot{0.5f, 0.5f};  ///< Normalised within the picture.
  Vector4 border;             ///< Left, bottom, right, top, in design pixels, kept unstretched when sliced.
  /// The share of the scale asked for at which the picture is rasterised, 0..1: a soft picture (a gradient, say)
  /// drawn larger looks the same at a fraction of the memory.
  float resolution = 1;
  TextureSettings texture;  ///< For a sprite with a texture of its own.
};

/// A picture rasterised for a scale.
struct RasterisedPicture {
  Image image;
  float scale = 1;  ///< Pixels of `image` for one design pixel; near the scale asked for, or 1 for a kept PNG.
};

/// True when the path ends in ".svg" (any case), or, without an extension, the bytes look like SVG.
bool IsSvg(std::span<const uint8_t> bytes, std::string_view path);

/// Rasterises an SVG, or decodes and if need be shrinks a PNG. Empty (after a logged error) when unreadable.
RasterisedPicture RasterisePicture(std::span<const uint8_t> bytes, std::string_view path, float scale);

/// A texture of the picture, named after the file.
std::unique_ptr<Texture2D> ImportTexture(std::span<const uint8_t> bytes, std::string_view path, float scale,
                                         TextureSettings settings = {});

/// A sprite over all of the picture, on a texture of its own. Null when the file is unreadable.
std::unique_ptr<Sprite> ImportSprite(std::span<const uint8_t> bytes, std::string_view path, float scale,
                                     const SpriteImportSettings& settings = {});

/// The same, packed onto one of the shared sprite pages where the picture can share one (see SpritePages), so
/// that it batches with the others; the picture loader makes its sprites this way.
std::unique_ptr<Sprite> ImportPagedSprite(std::span<const uint8_t> bytes, std::string_view path, float scale,
                                          const SpriteImportSettings& settings = {});

/// Shrinks (or grows) an image by averaging the pixels each new one covers, weighted by alpha so that transparent
/// neighbours leave no dark fringe.
Image ResampleImage(const Image& image, int width, int height);

}  // namespace engine
