/*
 * Keeps one tally for the program, created at the first call.
 */
#include "engine/graphics/raster_counts.h"

namespace engine {

RasterCounts& RasterCountsSoFar() {
  static RasterCounts counts;
  return counts;
}

}  // namespace engine
