/*
 * Runs a vertical list that settles with one entry on the centre line. Awake fills in a missing
 * panel and entries, and Start then sizes the per-entry arrays, places the panel and hooks up the
 * buttons. Each Update measures every entry's distance from the marker, scales entries by it,
 * makes the nearest one interactable and eases the panel towards it. Snaps and nudges just move
 * the panel, and the next Update picks the nearest entry from there.
 */
#include "ui_controls/scrolling/carousel_vertical_scroller.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/text.h"

namespace ui_controls {

using engine::Vector2;
namespace ui = engine::ui;

namespace {
/// The smallest scale an entry far from the centre line is drawn at.
constexpr float kSmallestScale = 0.7f;
/// World units from the line at which an entry has shrunk to half of its size.
constexpr float kHalfScaleDistance = 200;
/// A nudge moves the list by the entry height over this.
constexpr float kNudgeDivisor = 1.2f;
}  // namespace

void CarouselVerticalScroller::Describe(engine::TypeInfo<CarouselVerticalScroller>& type) {
  using C = CarouselVerticalScroller;
  type.Field("movingPanel", &C::movingPanel)
      .Field("entries", &C::entries)
      .Field("centreMarker", &C::centreMarker)
      .Field("initialIndex", &C::initialIndex)
      .Field("upButton", &C::upButton)
      .Field("downButton", &C::downButton)
      .Field("EntryClicked", &C::EntryClicked)
      .Method("SnapToEntry", &C::SnapToEntry)
      .Method("ScrollUp", &C::ScrollUp)
      .Method("ScrollDown", &C::ScrollDown)
      .Method("OnEntryClicked", &C::OnEntryClicked);
}

// Belongs before Start, which takes entryCount and the array sizes from entries once. The -1 makes
// Start skip its snap and keep the default offset.
void CarouselVerticalScroller::Setup(ui::RectTransform* panel, std::vector<engine::GameObject*> entryObjects,
                                     ui::RectTransform* centre) {
  movingPanel = panel;
  entries.clear();
  for (engine::GameObject* entry : entryObjects) entries.emplace_back(entry);
  centreMarker = centre;
  initialIndex = -1;
}

// The first entry's height stands for all of them. Without a first entry or its rect the result is
// 0, and nudges then move nothing.
float CarouselVerticalScroller::EntryHeight() const {
  if (entries.empty()) return 0;
  engine::GameObject* first = entries[0].Get();
  auto* rect = first ? first->GetComponent<ui::RectTransform>() : nullptr;
  return rect ? rect->rect().height : 0;
}

// Entry 3 at a height of 100 puts the panel at y -300. The index is not clamped here; Start does
// that for initialIndex.
void CarouselVerticalScroller::SnapToEntry(int index) {
  ui::RectTransform& panel = *movingPanel;
  panel.SetAnchoredPosition({panel.anchoredPosition().x, -static_cast<float>(index) * EntryHeight()});
}

void CarouselVerticalScroller::ScrollUp() {
  ui::RectTransform& panel = *movingPanel;
  // An entry 120 high moves the panel by 100, a little less than a full entry; Update eases it the
  // rest of the way.
  panel.SetAnchoredPosition(panel.anchoredPosition() - Vector2(0, EntryHeight() / kNudgeDivisor));
}

void CarouselVerticalScroller::ScrollDown() {
  ui::RectTransform& panel = *movingPanel;
  panel.SetAnchoredPosition(panel.anchoredPosition() + Vector2(0, EntryHeight() / kNudgeDivisor));
}

void CarouselVerticalScroller::OnEntryClicked(int index) { EntryClicked.Invoke(index); }

void CarouselVerticalScroller::Awake() {
  if (!movingPanel)
    if (auto* scroll = GetComponent<ui::ScrollRect>()) movingPanel = scroll->content();
  if (!centreMarker) engine::Debug::LogError(kNoCentreError, DebugPath());
  // Runs after the panel fallback above, so the children of a scroll rect's content can serve as
  // entries. A list that is already filled is kept.
  if (entries.empty() && movingPanel && movingPanel->childCount() > 0) {
    for (int i = 0; i < movingPanel->childCount(); ++i) entries.emplace_back(&movingPanel->GetChild(i).gameObject());
  }
}

void CarouselVerticalScroller::Start() {
  if (entries.empty()) {
    engine::Debug::Log(kNoEntriesLog, DebugPath());
    return;
  }
  entryCount = entries.Count();
  centreOffsets.assign(static_cast<size_t>(entryCount), 0);
  centreDistances.assign(static_cast<size_t>(entryCount), 0);
  const float height = EntryHeight();
  // Two thirds of the list's length: six entries of 100 start the panel at y -400. A snap to
  // initialIndex below replaces this.
  startOffset = height * static_cast<float>(entryCount) / 3 * 2;
  if (ui::RectTransform* panel = movingPanel.Get())
    panel->SetAnchoredPosition({panel->anchoredPosition().x, -startOffset});
  for (int i = 0; i < entryCount; ++i) {
    engine::GameObject* entry = entries[static_cast<size_t>(i)].Get();
    // The lambda copies i, so each button reports its own index after the loop has moved on.
    if (auto* button = entry ? entry->GetComponent<ui::Button>() : nullptr)
      button->onClick.AddListener(engine::Action<>(
          this, [this, i] { OnEntryClicked(i); }, reinterpret_cast<uintptr_t>(entry)));
  }
  if (engine::GameObject* up = upButton.Get())
    if (auto* button = up->GetComponent<ui::Button>())
      button->onClick.AddListener({this, &CarouselVerticalScroller::ScrollUp});
  if (engine::GameObject* down = downButton.Get())
    if (auto* button = down->GetComponent<ui::Button>())
      button->onClick.AddListener({this, &CarouselVerticalScroller::ScrollDown});
  if (initialIndex >= 0) {
    // With 5 entries, an initialIndex of 9 becomes 4.
    if (initialIndex > entryCount - 1) initialIndex = entryCount - 1;
    SnapToEntry(initialIndex);
  }
}

void CarouselVerticalScroller::Update() {
  // Nothing to measure from, or nothing to measure: the error or note came at waking.
  if (entryCount == 0 || !centreMarker || !movingPanel) return;
  const float centre = centreMarker->position().y;
  float nearest = std::numeric_limits<float>::infinity();
  for (int i = 0; i < entryCount; ++i) {
    engine::GameObject* entry = entries[static_cast<size_t>(i)].Get();
    // A missing entry takes the smallest distance so far as its offset, which cannot lower the
    // minimum, and the second loop skips it.
    const float offset = entry ? centre - entry->transform().position().y : nearest;
    centreOffsets[static_cast<size_t>(i)] = offset;
    centreDistances[static_cast<size_t>(i)] = engine::Mathf::Abs(offset);
    if (!entry) continue;
    // On the line the scale is 1, at 50 units 1 / 1.25 = 0.8, and at 100 units 0.67 is raised to
    // the floor of 0.7.
    const float scale =
        engine::Mathf::Max(kSmallestScale, 1 / (centreDistances[static_cast<size_t>(i)] / kHalfScaleDistance + 1));
    entry->transform().SetLocalScale({scale, scale, 1});
    nearest = engine::Mathf::Min(nearest, centreDistances[static_cast<size_t>(i)]);
  }
  // Only the nearest takes input (every entry that ties for it, the last of them counting as the nearest).
  // Each group is set once to its final state, so that a button's look does not start over every frame.
  for (int i = 0; i < entryCount; ++i) {
    engine::GameObject* entry = entries[static_cast<size_t>(i)].Get();
    if (!entry) continue;
    // Exact float comparison works here because nearest is a copy of one of these distances.
    const bool isNearest = centreDistances[static_cast<size_t>(i)] == nearest;
    if (auto* group = entry->GetComponent<ui::CanvasGroup>()) group->SetInteractable(isNearest);
    if (!isNearest) continue;
    nearestIndex = i;
    if (auto* text = entry->GetComponentInChildren<ui::Text>()) selectedText = text->text();
  }
  // If every entry is missing, nearestIndex keeps its previous value, and the null check below
  // ends the frame.
  engine::GameObject* chosen = entries[static_cast<size_t>(nearestIndex)].Get();
  auto* chosenRect = chosen ? chosen->GetComponent<ui::RectTransform>() : nullptr;
  if (!chosenRect) return;
  ui::RectTransform& panel = *movingPanel;
  // The panel has to move opposite to the entry's own offset: an entry at y 300 is centred with
  // the panel at -300. With a frame of 0.02 seconds the panel covers 2% of the gap, from -200 to
  // -202.
  const float target = -chosenRect->anchoredPosition().y;
  panel.SetAnchoredPosition(
      {panel.anchoredPosition().x, engine::Mathf::Lerp(panel.anchoredPosition().y, target, engine::Time::deltaTime())});
}

}  // namespace ui_controls
