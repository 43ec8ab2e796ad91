/*
 * Start puts a soft mask material on the graphic and remembers its canvas; Update then refits the
 * mask each frame while there is a canvas. The refit measures the rectangle in canvas space, turns
 * it into a texture scale and offset, and sends these with the other settings to the material.
 * Start has to come first, because the refit uses the material and transforms it stores.
 */
#include "ui_graphics/shader_effects/soft_edge_mask_effect.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui_graphics/shader_effects/ui_effect_shaders.h"

namespace ui_graphics {

using engine::Rect;
using engine::Vector2;

void SoftEdgeMaskEffect::Describe(engine::TypeInfo<SoftEdgeMaskEffect>& type) {
  type.Field("maskRect", &SoftEdgeMaskEffect::maskRect)
      .Field("edgeTexture", &SoftEdgeMaskEffect::edgeTexture)
      .Field("floatParameter", &SoftEdgeMaskEffect::floatParameter)
      .Field("flagAsFloat", &SoftEdgeMaskEffect::flagAsFloat)
      .Field("firstIntFlag", &SoftEdgeMaskEffect::firstIntFlag)
      .Field("secondIntFlag", &SoftEdgeMaskEffect::secondIntFlag);
}

void SoftEdgeMaskEffect::Start() {
  if (!maskRect) maskRect = gameObject().GetComponent<engine::ui::RectTransform>();
  // Text is tried before the general graphic because the answer also decides whether the parent's
  // mask is dealt with below.
  engine::ui::Graphic* graphic = gameObject().GetComponent<engine::ui::Text>();
  const bool onText = graphic != nullptr;
  if (!onText) graphic = gameObject().GetComponent<engine::ui::Graphic>();
  if (graphic == nullptr) return;
  auto material = std::make_shared<engine::Material>(effect_shaders::Find(effect_shaders::kSoftMask));
  material->SetName(std::string(effect_shaders::kSoftMask));
  // Taken before the move on the next line, which leaves `material` empty.
  maskMaterial = material.get();
  graphic->SetMaterial(std::move(material));
  targetCanvas = graphic->canvas();
  canvasTransform = targetCanvas ? &targetCanvas->transform() : nullptr;
  if (!onText) return;
  engine::Transform* parent = transform().parent();
  if (parent == nullptr) throw engine::NullReferenceError("a soft edge mask on a text needs a parent object");
  auto* mask = parent->gameObject().GetComponent<engine::ui::Mask>();
  // A missing mask is added and then disabled like an existing one, so the parent ends up with a
  // disabled mask either way.
  if (mask == nullptr) mask = &parent->gameObject().AddComponent<engine::ui::Mask>();
  mask->SetEnabled(false);
}

void SoftEdgeMaskEffect::Update() {
  if (targetCanvas) UpdateMaskMaterial();
}

Rect SoftEdgeMaskEffect::MaskRectInCanvas() {
  // The zero size makes the reciprocals in UpdateMaskMaterial infinite, so that method keeps its
  // previous scale and offset.
  if (!targetCanvas) return Rect(0, 0, 0, 0);
  worldCorners_ = maskRect->GetWorldCorners();
  for (size_t i = 0; i < 4; ++i) canvasCorners_[i] = canvasTransform->InverseTransformPoint(worldCorners_[i]);
  // Corners 0 and 2 are taken as the opposite ends of the rectangle. Under a rotation against the
  // canvas the result spans just these two, not the bounds of all four.
  return Rect(canvasCorners_[0].x, canvasCorners_[0].y, canvasCorners_[2].x - canvasCorners_[0].x,
              canvasCorners_[2].y - canvasCorners_[0].y);
}

void SoftEdgeMaskEffect::UpdateMaskMaterial() {
  const Rect r = MaskRectInCanvas();
  // A rect of no width or height has no texture space to map onto: the mask stays where it was.
  if (const Vector2 scale(1 / r.width, 1 / r.height);
      engine::Mathf::IsFinite(scale.x) && engine::Mathf::IsFinite(scale.y)) {
    // Maps the rectangle onto 0..1. With xMin -50 and width 200 the scale is 0.005 and the offset
    // 0.25, so canvas x -50 gives 0 and x 150 gives 1.
    textureScale = scale;
    textureOffset = Vector2(-r.xMin() * scale.x, -r.yMin() * scale.y);
  }
  maskMaterial->SetTextureOffset(effect_shaders::kMaskTex, textureOffset);
  maskMaterial->SetTextureScale(effect_shaders::kMaskTex, textureScale);
  // The texture belongs to the asset system, which keeps it while the scene holds this field.
  engine::Texture2D* texture = edgeTexture.Get();
  // The shared_ptr aliases an empty owner: it points at the texture but holds no reference count,
  // so releasing it deletes nothing.
  maskMaterial->SetTexture(effect_shaders::kMaskTex,
                           texture ? std::shared_ptr<engine::Texture2D>(std::shared_ptr<void>(), texture) : nullptr);
  // The setter has to match the uniform's type: the shader declares this one as a float and
  // compares it with 0.5, while the next two are ints compared with 0.
  maskMaterial->SetFloat(effect_shaders::kInvertMask, flagAsFloat ? 1.0f : 0.0f);
  maskMaterial->SetInt(effect_shaders::kMaskFromRed, firstIntFlag ? 1 : 0);
  maskMaterial->SetInt(effect_shaders::kHideOutside, secondIntFlag ? 1 : 0);
  // The shader rescales what lies above the threshold: at 0.2, a mask value of 0.6 becomes (0.6 -
  // 0.2) / 0.8 = 0.5.
  maskMaterial->SetFloat(effect_shaders::kMaskThreshold, floatParameter);
}

}  // namespace ui_graphics
