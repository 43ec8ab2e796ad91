#pragma once
// How much the program has rasterised since it started: pictures decoded or rasterised from their files' bytes, and
// glyphs rendered from their outlines. A benchmark reads the counts before and after what it measures, to see that a
// restart or a stretch of play draws nothing again from its source.
#include <cstdint>

namespace engine {

struct RasterCounts {
  int64_t pictures = 0;  ///< PNGs decoded and SVGs rasterised.
  int64_t glyphs = 0;    ///< Glyphs rendered into bitmaps.
};

/// The counts so far; the decoders add to them.
RasterCounts& RasterCountsSoFar();

}  // namespace engine
