#include "ui_controls/combo_boxes/combo_list_base.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/controls/button.h"

namespace ui_controls {

namespace ui = engine::ui;
using Axis = ui::RectTransform::Axis;

engine::GameObject* ComboListBase::FindPart(std::string_view path) const {
  engine::Transform* found = transform().Find(path);
  return found ? &found->gameObject() : nullptr;
}

bool ComboListBase::MissingPart(std::string_view what, std::string_view errorText, const std::string& where) {
  engine::Debug::LogException(fmt::format("NullReferenceError: {} is missing", what), where);
  engine::Debug::LogError(errorText, where);
  return false;
}

bool ComboListBase::FindSharedParts(std::string_view errorText) {
  const std::string where = DebugPath();
  auto rectAt = [&](const char* path, engine::Ref<ui::RectTransform>& out) {
    engine::GameObject* found = FindPart(path);
    out = found ? found->GetComponent<ui::RectTransform>() : nullptr;
    return out ? true : MissingPart(fmt::format("the rect transform at '{}'", path), errorText, where);
  };

  overlay = FindPart(kOverlayPath);
  if (!overlay) return MissingPart(fmt::format("the overlay at '{}'", kOverlayPath), errorText, where);
  overlay->SetActive(false);
  if (!rectAt(kScrollPanelPath, scrollPanel)) return false;
  scrollRect = scrollPanel->GetComponent<ui::ScrollRect>();
  if (!scrollRect) return MissingPart(fmt::format("the scroll rect at '{}'", kScrollPanelPath), errorText, where);
  if (!rectAt(kScrollbarPath, scrollbar) || !rectAt(kSlidingAreaPath, slidingArea) ||
      !rectAt(kItemsPanelPath, itemsPanel))
    return false;
  canvas = GetComponentInParent<ui::Canvas>(true);
  canvasRect = canvas ? canvas->GetComponent<ui::RectTransform>() : nullptr;
  if (!canvasRect) return MissingPart("the canvas above the control", errorText, where);

  scrollRect->scrollSensitivity = ownRect->rect().height * 0.5f;
  scrollRect->movementType = ui::ScrollRect::MovementType::Clamped;
  scrollRect->SetContent(itemsPanel.Get());

  itemTemplate = FindPart(kItemTemplatePath);
  if (!itemTemplate) return MissingPart(fmt::format("the row template at '{}'", kItemTemplatePath), errorText, where);
  itemTemplate->SetActive(false);
  return true;
}

std::string ComboListBase::ToLower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return text;
}

engine::GameObject* ComboListBase::CloneRow(int index) const {
  if (!itemTemplate || !itemsPanel) return nullptr;
  engine::GameObject& row = engine::Instantiate(*itemTemplate, itemsPanel.Get(), false);
  row.SetName(kRowPrefix + std::to_string(index));
  row.SetActive(true);
  return &row;
}

void ComboListBase::SetScrollbarWidth(float width) {
  scrollbarWidth = width;
  LayOutPanel();
}

void ComboListBase::SetVisibleRows(int rows) {
  visibleRows = rows;
  LayOutPanel();
}

void ComboListBase::ToggleListPanel(bool) {
  panelOpen = !panelOpen;
  if (overlay) overlay->SetActive(panelOpen);
  // In front of its siblings while open.
  if (panelOpen) transform().SetAsLastSibling();
}

void ComboListBase::LayOutPanel() {
  ui::RectTransform* own = ownRect.Get();
  ui::RectTransform* sized = SizedPart();
  if (!own || !sized || !overlay || !scrollPanel || !scrollbar || !slidingArea || !itemsPanel || !canvasRect) return;
  const engine::Vector2 size = own->rect().size();
  const float width = size.x;
  const float height = size.y;
  const int rows = RowCount();
  const int shown = visibleRows;
  const bool scrolls = shown < rows;
  const float s = scrolls ? scrollbarWidth : 0;
  if (ShowsScrollbarByNeed()) scrollbar->gameObject().SetActive(scrolls);

  if (!drawnOnce || !sized->rect().size().Equals(size)) {
    drawnOnce = true;
    sized->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
    sized->SetSizeWithCurrentAnchors(Axis::Vertical, height);
    AfterSizing();
    // The panel hangs directly below the control; the overlay covers the whole canvas.
    scrollPanel->SetParent(own, true);
    scrollPanel->SetAnchoredPosition({0, -height});
    auto* overlayRect = overlay->GetComponent<ui::RectTransform>();
    if (overlayRect) {
      overlayRect->SetParent(canvasRect.Get(), false);
      overlayRect->SetSizeWithCurrentAnchors(Axis::Horizontal, canvasRect->rect().width);
      overlayRect->SetSizeWithCurrentAnchors(Axis::Vertical, canvasRect->rect().height);
      overlayRect->SetParent(own, true);
    }
    scrollPanel->SetParent(&overlay->transform(), true);
  }
  if (rows == 0) return;

  const float panelHeight = height * static_cast<float>(std::min(shown, rows));
  scrollPanel->SetSizeWithCurrentAnchors(Axis::Vertical, panelHeight);
  scrollPanel->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
  itemsPanel->SetSizeWithCurrentAnchors(Axis::Horizontal, scrollPanel->rect().width - s - kRowInset);
  itemsPanel->SetAnchoredPosition({kRowInset, 0});
  scrollbar->SetSizeWithCurrentAnchors(Axis::Horizontal, s);
  scrollbar->SetSizeWithCurrentAnchors(Axis::Vertical, panelHeight);
  slidingArea->SetSizeDelta({0, panelHeight - scrollbar->rect().width});
}

}  // namespace ui_controls
