#pragma once
#include <memory>

#include "engine/core/rect.h"
#include "engine/ui/maskable_graphic.h"

namespace engine::ui {

/// Shows a texture (or the part of it in `uvRect`) stretched over its rectangle.
class RawImage : public MaskableGraphic {
 public:
  static void Describe(TypeInfo<RawImage>& type);

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture2D> texture);
  /// In texture coordinates, 0..1 from the lower left.
  Rect uvRect() const { return uvRect_; }
  void SetUVRect(Rect rect);

  std::shared_ptr<Texture2D> mainTexture() const override;
  /// The size of the texture part shown, in texture pixels.
  void SetNativeSize() override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
