/*
 * Highlights a card by scaling it and moving it left, and undoes both from a resting x worked out
 * afresh, so a repeated call does not add a second shift.
 */
#include "screens/pages/level_card_view.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "ui_controls/pages/page_snap_base.h"

namespace screens {

// A card 200 wide grows to 260, so the shift is 30.
float LevelCardView::Shift() const {
  const float w = GetComponent<engine::ui::RectTransform>()->sizeDelta().x;
  return (kHighlightScale * w - w) / 2;
}

bool LevelCardView::IsHighlighted() const { return transform().localScale().x > 1; }

float LevelCardView::RestingX() const {
  // The pager lays its pages out a page distance apart; laying out again puts a highlighted card back there.
  if (const auto* pager = GetComponentInParent<ui_controls::PageSnapBase>(true);
      pager && transform().parent() && pager->pageContainer && transform().parent() == pager->pageContainer.Get())
    return std::trunc(pager->pageDistance * static_cast<float>(transform().GetSiblingIndex()));
  const float x = transform().localPosition().x;
  return IsHighlighted() ? x + Shift() : x;
}

void LevelCardView::Highlight() {
  engine::Transform& t = transform();
  const engine::Vector3 p = t.localPosition();
  const float target = RestingX() - Shift();
  // A card the pager has put back at its resting place fails the position test and is shifted
  // again.
  if (IsHighlighted() && p.x == target) return;
  t.SetLocalScale({kHighlightScale, kHighlightScale, 1});
  t.SetLocalPosition({target, p.y, 0});
}

void LevelCardView::Normal() {
  engine::Transform& t = transform();
  const engine::Vector3 p = t.localPosition();
  // Read before the scale is reset: without a pager, RestingX adds the shift back only while the
  // card is still enlarged.
  const float x = RestingX();
  t.SetLocalScale({1, 1, 1});
  t.SetLocalPosition({x, p.y, 0});
}

}  // namespace screens
