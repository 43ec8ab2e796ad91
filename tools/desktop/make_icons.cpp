// Rasterises the game's icon with the game's own SVG rasteriser at the sizes that desktops look for:
//   make_icons SVG OUT_DIR SIZE...
// writes OUT_DIR/SIZExSIZE/apps/fallwise.png for each size, as an icon theme lays out its folders.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/graphics/image_codec.h"
#include "engine/services/data_folder.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: make_icons SVG OUT_DIR SIZE...\n");
    return 2;
  }
  const engine::FileReadResult svg = engine::ReadWholeFile(argv[1]);
  if (svg.state != engine::FileState::Read) {
    std::fprintf(stderr, "make_icons: cannot read %s: %s\n", argv[1],
                 svg.state == engine::FileState::Absent ? "no such file" : svg.error.c_str());
    return 1;
  }
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(svg.bytes.data()), svg.bytes.size());
  for (int i = 3; i < argc; ++i) {
    const std::string_view text = argv[i];
    int size = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (ec != std::errc() || end != text.data() + text.size() || size <= 0 || size > 4096) {
      std::fprintf(stderr, "make_icons: '%s' is not a size in pixels\n", argv[i]);
      return 2;
    }
    const engine::Image image = engine::DecodeSvg(bytes, {size, size}, argv[1]);
    if (image.empty()) return 1;
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[2]) / name / "apps";
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (!engine::SavePng(image, (folder / "fallwise.png").string())) return 1;
  }
  return engine::Debug::ErrorCount() == 0 ? 0 : 1;
}
