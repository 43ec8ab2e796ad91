/*
 * Puts the state of a pager, a drum list and a wheel on labels, and lays out the wheel's own
 * labels. Wheel positions count items and may run past either end, so placing and naming each wrap
 * them round the number of items. The pager report subscribes in code, while the drum and wheel
 * methods are registered by name. The drum report also polls, joining the entry now in view with
 * the last choice it was told of.
 */
#include "snapping_example_behaviours.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace apps {

namespace {
/// How much smaller and fainter a wheel label gets for each item away from the centre.
constexpr float kWheelScaleStep = 0.12f;
constexpr float kWheelFadeStep = 0.3f;
}  // namespace

void RowPageReport::Describe(engine::TypeInfo<RowPageReport>& type) {
  type.Field("label", &RowPageReport::label).Field("pager", &RowPageReport::pager).Field("name", &RowPageReport::name);
}

void RowPageReport::Start() {
  if (pager) pager->PageChanged.AddListener({this, &RowPageReport::Page});
  // Called once by hand so that the label has text before the first page change.
  Page(pager ? pager->currentPage : 0);
}

void RowPageReport::Page(int page) {
  if (!label) return;
  const int pages = pager ? pager->pageCount : 0;
  label->SetText(name + " page " + std::to_string(page + 1) + " of " + std::to_string(pages));
}

void DrumReport::Describe(engine::TypeInfo<DrumReport>& type) {
  type.Field("label", &DrumReport::label).Field("drum", &DrumReport::drum).Method("Chosen", &DrumReport::Chosen);
}

void DrumReport::Update() {
  if (!label || !drum) return;
  const std::string& showing = drum->GetSelectedText();
  label->SetText((showing.empty() ? std::string("Nothing") : showing) +
                 " in view, chosen: " + (chosen_.empty() ? std::string("none") : chosen_));
}

void DrumReport::Chosen(int index) {
  // The bare index is the fallback: it stays when the index is out of range, the entry is gone or
  // the entry holds no Text. The range test must come before the cast to an unsigned index.
  chosen_ = std::to_string(index);
  if (!drum || !drum->entries.InRange(index)) return;
  if (engine::GameObject* entry = drum->entries[static_cast<size_t>(index)].Get())
    if (auto* text = entry->GetComponentInChildren<engine::ui::Text>()) chosen_ = text->text();
}

void WheelLabels::Describe(engine::TypeInfo<WheelLabels>& type) {
  type.Field("pitch", &WheelLabels::pitch)
      .Field("visibleRange", &WheelLabels::visibleRange)
      .Field("scroller", &WheelLabels::scroller)
      .Method("Place", &WheelLabels::Place);
}

void WheelLabels::Start() {
  // The scroller learns the number of children before its position is read for the first
  // placement.
  if (scroller) scroller->SetItemCount(transform().childCount());
  Place(scroller ? scroller->position() : 0);
}

void WheelLabels::Place(float position) {
  const int count = transform().childCount();
  // With no children the remainder below would be taken by zero, and a position that is not finite
  // would give no usable distance.
  if (count == 0 || !std::isfinite(position)) return;
  const float n = static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    engine::Transform& child = transform().GetChild(i);
    // The label's distance from the centre in items, the short way round.
    float d = std::fmod(static_cast<float>(i) - position, n);
    // fmod keeps the sign of its first argument, so d lies between -n and n and one turn at most
    // brings it into the half-open range from -n/2 to n/2. With 12 labels at position 11, child 0
    // starts at -11 and becomes 1: the next label below the centre.
    if (d < -n / 2) d += n;
    if (d >= n / 2) d -= n;
    const bool shown = engine::Mathf::Abs(d) <= visibleRange;
    // Switches only on a change, so labels that stay shown or hidden are not activated or
    // deactivated again on each move.
    if (child.gameObject().activeSelf() != shown) child.gameObject().SetActive(shown);
    if (!shown) continue;
    if (auto* rect = child.gameObject().GetComponent<engine::ui::RectTransform>())
      rect->SetAnchoredPosition({0, -d * pitch});
    // At the default range of 2.6 items the outermost label has a scale of 1 - 0.12 * 2.6 = 0.688.
    const float scale = 1 - kWheelScaleStep * engine::Mathf::Abs(d);
    child.SetLocalScale({scale, scale, 1});
    if (auto* graphic = child.gameObject().GetComponent<engine::ui::Graphic>()) {
      engine::Color c = graphic->color();
      // At 2.6 items the alpha is 1 - 0.3 * 2.6 = 0.22. The clamp matters only with a wider range,
      // since the sum falls below zero past 3.33 items.
      c.a = engine::Mathf::Clamp01(1 - kWheelFadeStep * engine::Mathf::Abs(d));
      graphic->SetColor(c);
    }
  }
}

void WheelReport::Describe(engine::TypeInfo<WheelReport>& type) {
  type.Field("label", &WheelReport::label)
      .Field("names", &WheelReport::names)
      .Method("Moved", &WheelReport::Moved)
      .Method("Settled", &WheelReport::Settled);
}

std::string WheelReport::NameAt(int index) const {
  const int count = names.Count();
  if (count == 0) return std::to_string(index);
  // A C++ remainder takes the sign of the index, so count is added and the remainder taken again.
  // With 12 names, -1 gives -1, then 11, then 11: the last name.
  return names[static_cast<size_t>(((index % count) + count) % count)];
}

void WheelReport::Moved(float position) {
  if (label) label->SetText("Turning past " + NameAt(engine::Mathf::RoundToInt(position)));
}

void WheelReport::Settled(int index) {
  if (label) label->SetText(NameAt(index) + ", settled");
}

}  // namespace apps
