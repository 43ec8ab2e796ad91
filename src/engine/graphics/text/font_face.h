#pragma once
// One face of a font file, open for rasterising (FreeType) and for shaping (HarfBuzz). Faces are shared: opening
// the same file and index twice gives the same face, so glyphs rasterised for one font serve every font that uses
// the face. Only the text engine uses this class; game code goes through Font.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/image.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

/// What is made up when a font has no real face for a style: bits of a mask.
enum GlyphSynthesis : uint8_t {
  kSynthesizeNone = 0,
  kSynthesizeBold = 1,     ///< Outlines thickened by 1/24 em; the advance grows by as much.
  kSynthesizeOblique = 2,  ///< Outlines slanted.
};

/// The extra advance of a synthetic bold glyph, in ems.
inline constexpr float kSyntheticBoldAdvance = 1.0f / 24.0f;

/// A rasterised glyph: coverage as white with alpha, and where it sits against the pen, in pixels.
struct GlyphBitmap {
  Image image;   ///< Empty for a blank glyph (a space, say).
  int left = 0;  ///< From the pen to the bitmap's left edge.
  int top = 0;   ///< From the baseline up to the bitmap's top edge.
};

class FontFace {
 public:
  /// The face at `index` in the file, or null when the file cannot be read as a scalable font. Logs nothing: the
  /// caller knows what the face was for.
  static std::shared_ptr<FontFace> Open(const std::string& path, int index = 0);
  /// The same from a font file's bytes; `key` names them for sharing (the content key, say).
  static std::shared_ptr<FontFace> OpenMemory(const std::string& key, std::vector<uint8_t> bytes, int index = 0);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  /// Unique for the life of the process; never reused, so glyph cache keys cannot outlive their face.
  uint32_t id() const { return id_; }
  const std::string& path() const { return path_; }
  int index() const { return index_; }
  const std::string& family() const { return family_; }
  bool bold() const { return bold_; }
  bool italic() const { return italic_; }

  /// Vertical metrics in ems: ascent above the baseline (positive), descent below it (negative), and the distance
  /// between baselines of single-spaced lines.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  float lineHeight() const { return lineHeight_; }
  /// Font units in one em; shaping works in these.
  int unitsPerEm() const { return unitsPerEm_; }

  /// 0 when the face has no glyph for the code point.
  uint32_t GlyphIndex(char32_t codePoint) const;
  bool HasCharacter(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }
  /// The shaping font, at a scale of one font unit per unit.
  hb_font_t* shaper() const { return shaper_; }

  /// Rasterises a glyph at `pixelSize` pixels to the em, with `synthesis` (a GlyphSynthesis mask) applied.
  GlyphBitmap Rasterize(uint32_t glyph, float pixelSize, uint8_t synthesis) const;

 private:
  FontFace() = default;
  static std::shared_ptr<FontFace> Make(const std::string& key, int index, FT_FaceRec_* face, hb_font_t* shaper);

  uint32_t id_ = 0;
  std::string path_;
  int index_ = 0;
  std::string family_;
  bool bold_ = false;
  bool italic_ = false;
  float ascent_ = 0.8f;
  float descent_ = -0.2f;
  float lineHeight_ = 1.2f;
  int unitsPerEm_ = 1000;
  std::vector<uint8_t> bytes_;  ///< The file, for a face opened from memory.
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* shaper_ = nullptr;
};

}  // namespace engine
