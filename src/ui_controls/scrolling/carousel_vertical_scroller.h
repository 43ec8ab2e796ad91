#pragma once
// A vertical list of button entries that behaves like a drum: entries shrink with their distance from a centre
// line, only the nearest takes input, and the list glides until the nearest sits on the line. Up and down
// buttons nudge it by most of an entry. Entries stand from the bottom up: entry i is i entry heights above
// entry 0, and the panel at anchored y = -i * height puts entry i on the line.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/ui/rect_transform.h"

namespace ui_controls {

class CarouselVerticalScroller final : public engine::Behaviour {
 public:
  static constexpr const char* kNoCentreError = "the carousel has no centre marker to measure its entries from";
  static constexpr const char* kNoEntriesLog = "the carousel has no entries to show";

  static void Describe(engine::TypeInfo<CarouselVerticalScroller>& type);

  /// Sets the panel, the entries and the centre in one go, as a scroller built by code wants them, with no
  /// entry shown first.
  void Setup(engine::ui::RectTransform* panel, std::vector<engine::GameObject*> entryObjects,
             engine::ui::RectTransform* centre);
  const std::string& GetSelectedText() const { return selectedText; }
  /// Puts entry `index` on the centre line at once.
  void SnapToEntry(int index);
  /// Moves the list down (ScrollUp) or up (ScrollDown) by an entry height over 1.2 at once.
  void ScrollUp();
  void ScrollDown();
  void OnEntryClicked(int index);

  void Awake() override;
  void Start() override;
  void Update() override;

  engine::Ref<engine::ui::RectTransform> movingPanel;  ///< The scroll rect's content when empty.
  /// The entries, each with a Button, a CanvasGroup and a Text below it; the panel's children when empty. An
  /// entry without one of them simply goes without what it gives.
  engine::List<engine::Ref<engine::GameObject>> entries;
  engine::Ref<engine::ui::RectTransform> centreMarker;  ///< Its world y is the centre line.
  int32_t initialIndex = -1;                            ///< The entry shown first; negative for none.
  engine::Ref<engine::GameObject> upButton;
  engine::Ref<engine::GameObject> downButton;
  engine::Event<int> EntryClicked;
  engine::List<float> centreOffsets;    ///< Per entry: the centre line's world y less the entry's.
  engine::List<float> centreDistances;  ///< Their sizes.
  int32_t nearestIndex = 0;
  int32_t entryCount = 0;
  float startOffset = 0;  ///< Two thirds of the entries' height together.
  std::string selectedText;

 private:
  float EntryHeight() const;
};

}  // namespace ui_controls
