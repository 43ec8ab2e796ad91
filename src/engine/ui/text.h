#pragma once
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/graphics/text/text_generator.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/maskable_graphic.h"

namespace engine::ui {

/// A text drawn with the text engine: one quad for every code point of its string, in order (upper left, upper
/// right, lower right, lower left; blanks and markup empty). Its preferred size is right as soon as its string is
/// set, also while it is inactive.
class Text : public MaskableGraphic, public PreferredSizeLayoutElement {
 public:
  static void Describe(TypeInfo<Text>& type);
  Text();

  const std::string& text() const { return text_; }
  virtual void SetText(std::string text);
  /// Null draws with the default font.
  Font* font() const;
  void SetFont(Font* font);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { Set(fontSize_, size); }
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style) { Set(fontStyle_, style); }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { Set(lineSpacing_, spacing); }
  bool supportRichText() const { return supportRichText_; }
  void SetSupportRichText(bool value) { Set(supportRichText_, value); }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor anchor) { Set(alignment_, anchor); }
  /// Aligns left and right edges by the glyphs' drawn extents rather than the pen.
  bool alignByGeometry() const { return alignByGeometry_; }
  void SetAlignByGeometry(bool value) { Set(alignByGeometry_, value); }
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode) { Set(horizontalOverflow_, mode); }
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode) { Set(verticalOverflow_, mode); }
  bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
  void SetResizeTextForBestFit(bool value) { Set(resizeTextForBestFit_, value); }
  float resizeTextMinSize() const { return resizeTextMinSize_; }
  void SetResizeTextMinSize(float size) { Set(resizeTextMinSize_, size); }
  float resizeTextMaxSize() const { return resizeTextMaxSize_; }
  void SetResizeTextMaxSize(float size) { Set(resizeTextMaxSize_, size); }

  /// The generator of the drawn mesh, as of the last rebuild.
  TextGenerator& cachedTextGenerator() { return generator_; }
  /// The generator that answers layout questions.
  TextGenerator& cachedTextGeneratorForLayout() { return layoutGenerator_; }
  TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
  /// Screen pixels for one canvas unit, at which glyphs are rasterised: those of the canvas it is drawn on, or for a
  /// text that was never enabled, of the canvas above it.
  float pixelsPerUnit() const;
  /// Lays `text` out as this text would show it now (its font, size, best fit, rectangle and canvas), so that its
  /// glyphs are in the atlas before it is shown, also while it is inactive. What it shows does not change.
  void Prepare(std::string_view text) const;

  std::shared_ptr<Texture2D> mainTexture() const override;
  Material* defaultMaterial() const override;

  float preferredWidth() const override;
  float preferredHeight() const override;

  /// Marks the texts whose glyph texture changed under them for a rebuild; the frame's rebuild calls this.
  static void RefreshStaleTexts();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnPopulateMesh(VertexHelper& vh) override;

  /// What is laid out and drawn; subclasses may lay out another string for a moment.
  std::string text_;

 private:
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    SetVerticesDirty();
    SetLayoutDirty();
  }

  Ref<Font> font_;
  float fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1;
  bool supportRichText_ = true;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool alignByGeometry_ = false;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit_ = false;
  float resizeTextMinSize_ = 10;
  float resizeTextMaxSize_ = 40;
  TextGenerator generator_;
  mutable TextGenerator layoutGenerator_;
};

}  // namespace engine::ui
