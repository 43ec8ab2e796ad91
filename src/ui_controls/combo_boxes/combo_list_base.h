#pragma once
// What the combo boxes and the selection drop-down share: the parts they find below themselves, the list panel
// that hangs below the control with rows as tall as the control, and the overlay over the whole canvas that is
// shown exactly while the list is open.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/rect_transform.h"

namespace ui_controls {

class ComboListBase : public engine::Behaviour {
 public:
  // Where the parts sit below the control.
  static constexpr const char* kOverlayPath = "Overlay";
  static constexpr const char* kScrollPanelPath = "Overlay/ScrollPanel";
  static constexpr const char* kScrollbarPath = "Overlay/ScrollPanel/Scrollbar";
  static constexpr const char* kSlidingAreaPath = "Overlay/ScrollPanel/Scrollbar/SlidingArea";
  static constexpr const char* kItemsPanelPath = "Overlay/ScrollPanel/Items";
  static constexpr const char* kItemTemplatePath = "ItemTemplate";
  /// Below a row.
  static constexpr const char* kRowLabelPath = "Label";
  static constexpr const char* kRowIconPath = "Icon";
  /// Row i is called the prefix and i; the combo boxes add the separator and the option.
  static constexpr const char* kRowPrefix = "Row ";
  static constexpr const char* kRowSeparator = ": ";
  /// Units between the panel's left edge and the rows.
  static constexpr float kRowInset = 5;

  /// Shows or hides the list; the argument is not used, so that a button can call it.
  virtual void ToggleListPanel(bool unused);
  /// Sizes the panel for `RowCount()` rows, at most VisibleRows of them at a time.
  void LayOutPanel();
  bool IsPanelOpen() const { return panelOpen; }
  float ScrollbarWidth() const { return scrollbarWidth; }
  void SetScrollbarWidth(float width);
  int VisibleRows() const { return visibleRows; }
  void SetVisibleRows(int rows);

 protected:
  /// The rows the panel lays out.
  virtual int RowCount() const = 0;
  /// The part that takes the control's size: the text field or the main button.
  virtual engine::ui::RectTransform* SizedPart() const = 0;
  /// Called after the sized part took the control's size.
  virtual void AfterSizing() {}
  /// Whether the scrollbar is shown exactly when the rows do not all fit.
  virtual bool ShowsScrollbarByNeed() const { return true; }

  /// Finds the parts shared by all three, in order, after the control's own part (found by `findOwnPart`); logs
  /// `errorText` and returns false at the first one missing.
  template <class F>
  bool FindParts(F&& findOwnPart, std::string_view errorText);
  /// A part below the control, or null.
  engine::GameObject* FindPart(std::string_view path) const;
  /// Records a missing part in the log and returns false.
  static bool MissingPart(std::string_view what, std::string_view errorText, const std::string& where);
  static std::string ToLower(std::string text);
  /// A row made from the template under the items panel, active; null without the parts.
  engine::GameObject* CloneRow(int index) const;

  engine::Ref<engine::ui::RectTransform> ownRect;
  engine::Ref<engine::GameObject> overlay;
  engine::Ref<engine::ui::RectTransform> scrollPanel;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::ui::RectTransform> scrollbar;
  engine::Ref<engine::ui::RectTransform> slidingArea;
  engine::Ref<engine::ui::RectTransform> itemsPanel;
  engine::Ref<engine::GameObject> itemTemplate;
  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<engine::ui::RectTransform> canvasRect;

  bool panelOpen = false;
  bool drawnOnce = false;  ///< The one-time part of LayOutPanel has run.
  float scrollbarWidth = 20;
  int visibleRows = 0;  ///< Rows shown before the list scrolls.

 private:
  bool FindSharedParts(std::string_view errorText);
};

template <class F>
bool ComboListBase::FindParts(F&& findOwnPart, std::string_view errorText) {
  ownRect = GetComponent<engine::ui::RectTransform>();
  if (!ownRect) return MissingPart("the control's own rect transform", errorText, DebugPath());
  if (!findOwnPart()) return false;
  return FindSharedParts(errorText);
}

}  // namespace ui_controls
