/*
 * Draws one texture as a single quad. The setters store a changed value and mark what depends on
 * it dirty; OnPopulateMesh later builds the quad from the current rectangle, `uvRect` and colour.
 */
#include "engine/ui/raw_image.h"

#include "engine/graphics/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace engine::ui {

void RawImage::Describe(TypeInfo<RawImage>& type) {
  type.Base<MaskableGraphic>().Property("uvRect", &RawImage::uvRect, &RawImage::SetUVRect);
}

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  SetVerticesDirty();
  SetMaterialDirty();
}

void RawImage::SetUVRect(Rect rect) {
  if (rect == uvRect_) return;
  uvRect_ = rect;
  SetVerticesDirty();
}

std::shared_ptr<Texture2D> RawImage::mainTexture() const { return texture_ ? texture_ : whiteTexture(); }

void RawImage::SetNativeSize() {
  if (!texture_) return;
  const float w = static_cast<float>(texture_->width()) * uvRect_.width;
  const float h = static_cast<float>(texture_->height()) * uvRect_.height;
  RectTransform& rt = rectTransform();
  // Passing the minimum anchor for both anchors removes any stretch, so the size delta is the size
  // itself. A 256 by 128 texture with a `uvRect` 0.5 wide and 1 high gives 128 by 128.
  rt.SetLayout(rt.anchorMin(), rt.anchorMin(), rt.anchoredPosition(), {w, h}, rt.pivot());
  SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  const Rect r = GetPixelAdjustedRect();
  const Rect uv = uvRect_;
  const Color32 c = color_;
  // Corners run lower left, upper left, upper right, lower right; the triangles below share the
  // diagonal from corner 0 to corner 2.
  vh.AddVert(Vector3(r.xMin(), r.yMin(), 0), c, Vector2(uv.x, uv.y));
  vh.AddVert(Vector3(r.xMin(), r.yMax(), 0), c, Vector2(uv.x, uv.y + uv.height));
  vh.AddVert(Vector3(r.xMax(), r.yMax(), 0), c, Vector2(uv.x + uv.width, uv.y + uv.height));
  vh.AddVert(Vector3(r.xMax(), r.yMin(), 0), c, Vector2(uv.x + uv.width, uv.y));
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

}  // namespace engine::ui
