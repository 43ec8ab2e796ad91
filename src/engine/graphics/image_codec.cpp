/*
 * Decodes pictures and SVGs into bottom-up RGBA images through SDL_image, and writes images out as
 * PNG. Both decoders end in FromSurface, which settles the pixel format and row order. SvgSize
 * reads an SVG's size from its root tag without rasterising, so that DecodeSvgScaled can usually
 * ask for the final pixel size in one pass. Failures are logged and give an empty image, or false
 * when saving.
 */
#include "engine/graphics/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/graphics/raster_counts.h"

namespace engine {

namespace {

// Copies any surface into an Image, converting the format where it differs and turning the rows bottom up; frees
// the surface.
Image FromSurface(SDL_Surface* surface, std::string_view source) {
  // A rasterised SVG already is in this format, and a converted copy would be a third set of its pixels at once.
  SDL_Surface* rgba = surface;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Released whether or not the conversion worked, so from here on only `rgba` is left to free.
    SDL_FreeSurface(surface);
  }
  if (rgba == nullptr) {
    Debug::LogError(fmt::format("Cannot convert the pixels of '{}': {}", source, SDL_GetError()));
    return {};
  }
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  // Copied row by row because a surface's pitch may exceed its row's bytes, and because the order
  // reverses: of 3 rows, row 0 lands in row 2.
  for (int row = 0; row < rgba->h; ++row) {
    std::memcpy(image.data() + static_cast<size_t>(rgba->h - 1 - row) * rowBytes,
                pixels + static_cast<size_t>(row) * rgba->pitch, rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

// Reads the caller's memory in place, so `bytes` must outlive the returned stream.
SDL_RWops* ReadFrom(std::span<const uint8_t> bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// The value of attribute `name` inside the tag text, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // Only a name at the start or after white space counts, so a search for "width" passes over
    // "stroke-width".
    bool startsWord = at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1]));
    size_t next = at + name.size();
    while (next < tag.size() && std::isspace(static_cast<unsigned char>(tag[next]))) ++next;
    if (startsWord && next < tag.size() && tag[next] == '=') {
      ++next;
      while (next < tag.size() && std::isspace(static_cast<unsigned char>(tag[next]))) ++next;
      // The value runs to the next quote of the same kind, so the other kind may appear inside it.
      if (next >= tag.size() || (tag[next] != '"' && tag[next] != '\'')) return std::nullopt;
      size_t end = tag.find(tag[next], next + 1);
      if (end == std::string_view::npos) return std::nullopt;
      return tag.substr(next + 1, end - next - 1);
    }
    // Not the attribute itself: the search goes on behind this match.
    at = next;
  }
  return std::nullopt;
}

// A length such as "24", "24px" or "18pt", in user units (96 to the inch); zero for percentages or junk.
float Length(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Written as a negated comparison so that NaN is refused along with zero and negatives.
  if (ec != std::errc() || !(value > 0)) return 0;
  std::string_view unit(end, static_cast<size_t>(text.data() + text.size() - end));
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.remove_suffix(1);
  if (unit.empty() || unit == "px") return value;
  // A point is 1/72 inch, so 18pt gives 18 * 96 / 72 = 24.
  if (unit == "pt") return value * 96.0f / 72.0f;
  if (unit == "pc") return value * 16.0f;
  if (unit == "in") return value * 96.0f;
  if (unit == "cm") return value * 96.0f / 2.54f;
  if (unit == "mm") return value * 96.0f / 25.4f;
  // Units such as % or em have no fixed size here; SvgSize treats the zero as a side not given.
  return 0;
}

// The third and fourth numbers of a viewBox.
std::optional<Vector2> ViewBoxSize(std::string_view text) {
  float numbers[4];
  const char* p = text.data();
  const char* end = text.data() + text.size();
  // Numbers may be parted by white space, commas or both: "0 0 200 100" and "0,0,200,100" both
  // give 200 x 100.
  for (float& n : numbers) {
    while (p < end && (std::isspace(static_cast<unsigned char>(*p)) || *p == ',')) ++p;
    auto [next, ec] = std::from_chars(p, end, n);
    if (ec != std::errc()) return std::nullopt;
    p = next;
  }
  if (!(numbers[2] > 0) || !(numbers[3] > 0)) return std::nullopt;
  return Vector2(numbers[2], numbers[3]);
}

// Ignores case in `text` only, so `suffix` must be given in lower case.
bool EndsWith(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    char c = text[text.size() - suffix.size() + i];
    if (std::tolower(static_cast<unsigned char>(c)) != suffix[i]) return false;
  }
  return true;
}

}  // namespace

Image DecodeImage(std::span<const uint8_t> bytes, std::string_view source) {
  if (bytes.empty()) {
    Debug::LogError(fmt::format("Cannot decode the image '{}': it is empty", source));
    return {};
  }
  // Counts attempts: a picture that then fails to decode is included, an empty one is not.
  ++RasterCountsSoFar().pictures;
  // The 1 has SDL_image close the stream, on failure too.
  SDL_Surface* surface = IMG_Load_RW(ReadFrom(bytes), 1);
  if (surface == nullptr) {
    Debug::LogError(fmt::format("Cannot decode the image '{}': {}", source, IMG_GetError()));
    return {};
  }
  return FromSurface(surface, source);
}

// A size of zero in both directions leaves the choice to the rasteriser; LoadImageFile and
// DecodeSvgScaled use this to get the picture's natural size.
Image DecodeSvg(std::span<const uint8_t> bytes, Vector2Int size, std::string_view source) {
  if (bytes.empty()) {
    Debug::LogError(fmt::format("Cannot rasterise the SVG '{}': it is empty", source));
    return {};
  }
  // Text that holds no SVG element is refused here, before the rasteriser is asked.
  if (std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()).find("<svg") ==
      std::string_view::npos) {
    Debug::LogError(fmt::format("Cannot rasterise the SVG '{}': it holds no <svg> element", source));
    return {};
  }
  // Unlike the other loaders, the sized SVG loader leaves its source open.
  ++RasterCountsSoFar().pictures;
  SDL_RWops* rw = ReadFrom(bytes);
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, std::max(size.x, 0), std::max(size.y, 0));
  SDL_RWclose(rw);
  if (surface == nullptr) {
    Debug::LogError(fmt::format("Cannot rasterise the SVG '{}': {}", source, IMG_GetError()));
    return {};
  }
  return FromSurface(surface, source);
}

// Gives the size in user units, from width and height if both are usable, otherwise with the
// viewBox's help. Zero means the root tag does not tell.
Vector2 SvgSize(std::span<const uint8_t> bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  size_t open = text.find("<svg");
  if (open == std::string_view::npos) return {};
  size_t close = text.find('>', open);
  if (close == std::string_view::npos) return {};
  // The attributes alone: the 4 skips "<svg", and the closing bracket is left out.
  std::string_view tag = text.substr(open + 4, close - open - 4);
  auto width = Attribute(tag, "width");
  auto height = Attribute(tag, "height");
  float w = width ? Length(*width) : 0;
  float h = height ? Length(*height) : 0;
  if (w > 0 && h > 0) return {w, h};
  auto viewBox = Attribute(tag, "viewBox");
  std::optional<Vector2> box = viewBox ? ViewBoxSize(*viewBox) : std::nullopt;
  if (!box) return {};
  // One given side scales the box to it.
  if (w > 0) return {w, w * box->y / box->x};
  // With a height of 50 and a viewBox of 200 x 100, the width is 50 * 200 / 100 = 100.
  if (h > 0) return {h * box->x / box->y, h};
  return *box;
}

Image DecodeSvgScaled(std::span<const uint8_t> bytes, float scale, std::string_view source) {
  Vector2 own = SvgSize(bytes);
  // The negated test refuses NaN too; infinity needs the second check.
  if (!(scale > 0) || !std::isfinite(scale)) {
    Debug::LogError(fmt::format("Cannot rasterise the SVG '{}' at a scale of {}", source, scale));
    return {};
  }
  if (own.x <= 0 || own.y <= 0) {
    // The root gives no size the cheap way: let the rasteriser find it.
    Image natural = DecodeSvg(bytes, {}, source);
    // Already logged by DecodeSvg. On success this picture serves only for its size, and the SVG
    // is rasterised a second time below.
    if (natural.empty()) return natural;
    own = {static_cast<float>(natural.width()), static_cast<float>(natural.height())};
  }
  // Rounded to whole pixels but at least 1, since a zero side would ask for the natural size: 24 x
  // 1 at 0.25 becomes 6 x 1.
  Vector2Int size{std::max(1, static_cast<int>(std::lround(own.x * scale))),
                  std::max(1, static_cast<int>(std::lround(own.y * scale)))};
  return DecodeSvg(bytes, size, source);
}

Image LoadImageFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Debug::LogError(fmt::format("Cannot open the image file '{}'", path));
    return {};
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The name alone decides: .svg in any case goes to the rasteriser at its natural size, the rest
  // to the general decoder.
  if (EndsWith(path, ".svg")) return DecodeSvg(bytes, {}, path);
  return DecodeImage(bytes, path);
}

bool SavePng(const Image& image, const std::string& path) {
  if (image.empty()) {
    Debug::LogError(fmt::format("Cannot save '{}': the image is empty", path));
    return false;
  }
  // PNG rows run from the top, so a flipped copy is written and the caller's image stays as it is.
  Image topDown = image;
  topDown.FlipVertically();
  // The surface borrows the copy's pixels instead of owning them, so `topDown` must live until the
  // surface is freed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), topDown.width(), topDown.height(), 32,
                                                            topDown.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    Debug::LogError(fmt::format("Cannot save '{}': {}", path, SDL_GetError()));
    return false;
  }
  bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) Debug::LogError(fmt::format("Cannot save '{}': {}", path, IMG_GetError()));
  return saved;
}

}  // namespace engine
