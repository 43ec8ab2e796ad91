#pragma once
// A font: a family in up to four styles, with fonts to fall back on for characters it lacks. A font is loaded from
// a file or found by family name among the system's fonts; either way a missing font logs an error and gives the
// default font, so text always draws.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/ref.h"

namespace engine {

class FontFace;

enum class FontStyle : uint8_t { Normal, Bold, Italic, BoldAndItalic };

/// The face that draws one style of a font, and what has to be synthesised on it (a GlyphSynthesis mask).
struct StyledFace {
  std::shared_ptr<FontFace> face;  ///< Null only when the system has no usable font at all.
  uint8_t synthesis = 0;
};

class Font final : public Asset {
 public:
  /// The family the default font is looked up by.
  static constexpr std::string_view kDefaultFamily = "Quicksand";

  /// Loads a font file; the other styles come from faces of the same family that the system has, else are
  /// synthesised. A file that cannot be read logs an error and gives a copy of the default font.
  static std::unique_ptr<Font> Load(const std::string& path);
  /// Finds a family among the system's fonts, by name ("Quicksand", "NanumSquareRound"). An unknown family logs an
  /// error and gives a copy of the default font.
  static std::unique_ptr<Font> Find(std::string_view family);
  /// Reads a font file's bytes, as the asset system hands them over. `path` names the font (by its stem), keys
  /// the face for sharing, and becomes the font's key. Null, with the reason in `error`, when the bytes are not a
  /// scalable font.
  static std::unique_ptr<Font> FromMemory(const std::string& path, std::vector<uint8_t> bytes,
                                          std::string* error = nullptr);
  /// Whether the system has a family of that name.
  static bool FamilyExists(std::string_view family);
  /// Quicksand (or whatever the system offers for it). Never null; it lives as long as the process.
  static Font* Default();
  /// Fonts tried after a font's own fallbacks, for every font: rounded Japanese and Korean faces where the system
  /// has them. Changeable; the fonts it starts with live as long as the process.
  static std::vector<Ref<Font>>& SharedFallbacks();
  /// A system font that has the character, for when no fallback has it; null when none does. Cached.
  static Font* SystemFontFor(char32_t codePoint);

  ~Font() override;

  /// Tried in order for characters this font lacks, before the shared fallbacks. Dead ones are skipped.
  std::vector<Ref<Font>> fallbackFonts;

  /// The family of the regular face.
  const std::string& familyName() const;
  /// Whether the regular face itself has the character (fallbacks not counted).
  bool HasCharacter(char32_t codePoint) const;
  /// Whether the style has a face of its own rather than a synthesised one.
  bool HasRealStyle(FontStyle style) const { return Face(style).synthesis == 0; }
  const StyledFace& Face(FontStyle style) const { return faces_[static_cast<size_t>(style)]; }

  /// Metrics at `size` (an em in design units): the distance between baselines of single-spaced lines, the height
  /// above the baseline, and the depth below it (negative).
  float LineHeight(float size) const;
  float Ascent(float size) const;
  float Descent(float size) const;

 private:
  Font(std::string name, std::array<StyledFace, 4> faces);
  static std::unique_ptr<Font> Fallback(std::string name, std::string key, std::string_view reason);

  std::array<StyledFace, 4> faces_;
};

}  // namespace engine
