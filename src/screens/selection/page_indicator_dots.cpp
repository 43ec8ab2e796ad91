/*
 * Keeps a row of dots in step with a pager, one dot per page in the same order. Rebuild must run
 * after the number of pages changes, because SetDot ignores an index that has no dot. Highlight
 * just swaps sprites, 0 for an unlit dot and 1 for the current one.
 */
#include "screens/selection/page_indicator_dots.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "screens/selection/selection_names.h"

namespace screens {

void PageIndicatorDots::Describe(engine::TypeInfo<PageIndicatorDots>& type) {
  type.Field("pagerTransform", &PageIndicatorDots::pagerTransform)
      .Field("dotPrefab", &PageIndicatorDots::dotPrefab)
      .Field("dotSprites", &PageIndicatorDots::dotSprites)
      .Method("Rebuild", &PageIndicatorDots::Rebuild)
      .Method("OnPageChanged", &PageIndicatorDots::OnPageChanged);
}

void PageIndicatorDots::Awake() {
  pageSnap = pagerTransform->GetComponent<ui_controls::HorizontalPageSnap>();
  pagerContent = pagerTransform->Find(selection::kPagesContainer);
  dots.clear();
}

void PageIndicatorDots::SetDot(int index, int sprite) {
  if (index < 0 || index >= static_cast<int>(dots.size()) || !dots[static_cast<size_t>(index)]) return;
  if (sprite >= static_cast<int>(dotSprites.size())) return;
  if (auto* image = dots[static_cast<size_t>(index)]->GetComponent<engine::ui::Image>())
    image->SetSprite(dotSprites[static_cast<size_t>(sprite)].Get());
}

void PageIndicatorDots::Rebuild() {
  for (int i = transform().childCount() - 1; i >= 0; --i) {
    engine::GameObject& old = transform().GetChild(i).gameObject();
    // Detached at once, so that the new dots are not mixed with old children.
    old.transform().SetParent(nullptr, false);
    engine::Destroy(old);
  }
  dots.clear();
  for (int i = 0; i < pagerContent->childCount(); ++i)
    dots.emplace_back(&engine::Instantiate(*dotPrefab, &transform(), false));
  // A pager without pages has no dot to light.
  SetDot(pageSnap->GetCurrentPage(), 1);
}

void PageIndicatorDots::Highlight(int previous, int next) {
  if (pagerContent->childCount() == 1) return;
  if (next < 0) {
    // A negative next means the pager itself is asked. With five dots and page 2 current, dots 1
    // and 3 go out and 2 is lit; dots further away are left as they are.
    const int c = pageSnap->GetCurrentPage();
    if (c > 0) SetDot(c - 1, 0);
    if (c < static_cast<int>(dots.size()) - 1) SetDot(c + 1, 0);
    SetDot(c, 1);
    return;
  }
  // Unlit first, so that equal indices end with the dot lit.
  SetDot(previous, 0);
  SetDot(next, 1);
}

}  // namespace screens
