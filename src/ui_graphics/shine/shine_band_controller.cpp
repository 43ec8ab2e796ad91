/*
 * Builds a small hierarchy under the image's object and then steers it with one number. Awake
 * makes a mask object with a copy of the image's sprite and type, and puts a tilted band graphic
 * inside it. From then on an offset, whether set by code or written by an animation, goes to the
 * band and also decides whether the mask object is active. Awake has to run before SetOffset,
 * ApplyOffset or ApplySettings, since these work on the band it makes.
 */
#include "ui_graphics/shine/shine_band_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "ui_graphics/shine/shine_band_graphic.h"

namespace ui_graphics {

using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

namespace {
/// The band's tilt, degrees about z.
constexpr float kTilt = -8;

// Anchors at the parent's corners with zero offsets make the rect fill its parent and follow its
// size.
void Stretch(RectTransform& rect) {
  rect.SetAnchorMin(Vector2(0, 0));
  rect.SetAnchorMax(Vector2(1, 1));
  rect.SetOffsetMin(Vector2(0, 0));
  rect.SetOffsetMax(Vector2(0, 0));
}
}  // namespace

void ShineBandController::Describe(engine::TypeInfo<ShineBandController>& type) {
  type.Field("offset", &ShineBandController::offset_)
      .Field("width", &ShineBandController::width_)
      .Method("ApplySettings", &ShineBandController::ApplySettings)
      .Method("SetOffset", &ShineBandController::SetOffset);
}

ShineBandGraphic* ShineBandController::band() const { return band_.Get(); }

engine::GameObject* ShineBandController::maskObject() const { return maskObject_.Get(); }

// Applies before storing: if the band does not exist yet, the call throws and the old offset
// stays.
void ShineBandController::SetOffset(float value) {
  ApplyOffset(value);
  offset_ = value;
}

void ShineBandController::Awake() {
  // A band that already exists is kept, so a second call does not build another mask and band.
  if (band_) return;
  engine::GameObject& bandObject = engine::GameObject::Create(kBandName);
  engine::GameObject& mask = engine::GameObject::Create(kMaskName);
  maskObject_ = &mask;
  auto& maskRect = mask.AddComponent<RectTransform>();
  maskRect.SetParent(&transform(), false);
  auto* own = gameObject().GetComponent<engine::ui::Image>();
  if (own == nullptr) throw engine::NullReferenceError("a shine band needs an image on its object to take its shape");
  auto& maskImage = mask.AddComponent<engine::ui::Image>();
  // The sprite and type are read once, here; later changes to the image are not carried over to
  // the mask.
  maskImage.SetSprite(own->sprite());
  maskImage.SetType(own->type());
  // The mask image is there only to clip the band; drawn as well, it would show the picture a
  // second time.
  mask.AddComponent<engine::ui::Mask>().SetShowMaskGraphic(false);
  maskRect.SetLocalScale(Vector3::one());
  maskRect.SetAnchoredPosition3D(Vector3::zero());
  Stretch(maskRect);
  // First among the siblings, the mask is drawn before the object's other children, which then
  // appear over the shine.
  maskRect.SetAsFirstSibling();

  auto& rect = bandObject.AddComponent<RectTransform>();
  rect.SetParent(&maskRect, false);
  bandRect_ = &rect;
  rect.SetLocalScale(Vector3::one());
  rect.SetAnchoredPosition3D(Vector3::zero());
  auto& graphic = bandObject.AddComponent<ShineBandGraphic>();
  // The band must not catch pointer rays meant for the object it decorates.
  graphic.SetRaycastTarget(false);
  Stretch(rect);
  rect.Rotate(Vector3(0, 0, kTilt));
  band_ = &graphic;
  ApplySettings();
}

void ShineBandController::OnDestroy() {
  // The band's object is a child of the mask object and goes with it.
  if (maskObject_) engine::Destroy(maskObject_.Get());
}

// An animation writes the offset field directly.
void ShineBandController::OnDidApplyAnimationProperties() {
  // Without the test, an animation that writes the offset before Awake would make ApplyOffset
  // throw.
  if (band_) ApplyOffset(offset_);
}

void ShineBandController::ApplySettings() {
  band_->SetBandOffset(offset_);
  band_->SetBandWidth(width_);
  UpdateVisibility(offset_);
}

void ShineBandController::ApplyOffset(float x) {
  if (!band_) throw engine::NullReferenceError("the shine band was not made yet");
  band_->SetBandOffset(x);
  UpdateVisibility(x);
}

void ShineBandController::UpdateVisibility(float x) {
  // The ends count as hidden, so the default offset of -1 starts with the mask object switched
  // off. Switching the mask object hides the band inside it too.
  if (x > -1 && x < 1) {
    if (!maskObject_->activeSelf()) maskObject_->SetActive(true);
  } else {
    maskObject_->SetActive(false);
  }
}

}  // namespace ui_graphics
