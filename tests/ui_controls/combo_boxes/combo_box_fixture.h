#pragma once
// Combo boxes built the way their prefabs are: a control with its text field or main button, an overlay holding
// the scroll panel (scrollbar with sliding area, and the items panel that holds the rows), and a row template.
#include <string>
#include <vector>

#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "ui_controls/widget_fixture.h"

namespace fallwise::testing {

class ComboBoxTest : public WidgetTest {
 protected:
  /// A `size` control at (100, 1500), inactive, holding every part but the text field or main button.
  engine::GameObject& MakeControl(engine::Vector2 size = {160, 30}) {
    using engine::Rect;
    control = &Box("Combo", Rect({100, 1500}, size)).gameObject();
    control->SetActive(false);
    engine::ui::RectTransform& overlay = Target("Overlay", Rect(), control).rectTransform();
    overlay.SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}, {0.5f, 0.5f});
    overlay.GetComponent<engine::ui::RawImage>()->SetColor({0, 0, 0, 0});
    engine::ui::RectTransform& panel = Target("ScrollPanel", Rect(), &overlay.gameObject()).rectTransform();
    panel.SetLayout({0, 1}, {0, 1}, {0, 0}, size, {0, 1});
    panel.gameObject().AddComponent<engine::ui::ScrollRect>().horizontal = false;
    engine::ui::RectTransform& items = Box("Items", Rect(), &panel.gameObject());
    items.SetLayout({0, 1}, {0, 1}, {0, 0}, size, {0, 1});
    auto& column = items.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    column.SetChildControlHeight(false);
    column.SetChildForceExpandHeight(false);
    column.SetChildControlWidth(true);
    items.gameObject().AddComponent<engine::ui::ContentSizeFitter>().SetVerticalFit(
        engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    engine::ui::RectTransform& bar = Box("Scrollbar", Rect(), &panel.gameObject());
    bar.SetLayout({1, 1}, {1, 1}, {0, 0}, {20, 30}, {1, 1});
    Box("SlidingArea", Rect(), &bar.gameObject()).SetLayout({0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 10}, {0.5f, 0.5f});
    // The row: a button with a label and an icon.
    engine::ui::Button& row = MakeButton("ItemTemplate", Rect({0, 0}, size), control);
    row.GetComponentInChildren<engine::ui::Text>(true)->gameObject().SetName("Label");
    Box("Icon", Rect(0, 0, 20, 20), &row.gameObject())
        .gameObject()
        .AddComponent<engine::ui::Image>()
        .SetRaycastTarget(false);
    return *control;
  }

  /// The text field at "Input", over the control; its text shows in its child "Text".
  engine::ui::InputField& AddTextField() {
    const engine::Rect area({0, 0}, control->GetComponent<engine::ui::RectTransform>()->rect().size());
    engine::GameObject& field = Box("Input", area, control).gameObject();
    auto& image = field.AddComponent<engine::ui::Image>();
    auto& input = field.AddComponent<engine::ui::InputField>();
    input.SetTargetGraphic(&image);
    auto& text = Box("Text", area, &field).gameObject().AddComponent<engine::ui::Text>();
    text.SetRaycastTarget(false);
    input.SetTextComponent(&text);
    return input;
  }

  /// Types `text` into the focused field, one frame.
  void Type(const std::string& text) {
    engine::InputBackend::Text(text);
    Frames(1);
  }
  void Erase(int count) {
    for (int i = 0; i < count; ++i) Key(engine::KeyCode::Backspace);
  }

  engine::GameObject& Part(const std::string& path) const { return control->transform().Find(path)->gameObject(); }
  engine::ui::RectTransform& PartRect(const std::string& path) const {
    return *Part(path).GetComponent<engine::ui::RectTransform>();
  }
  /// The names of the rows that show, in order.
  std::vector<std::string> ShownRows() const {
    std::vector<std::string> out;
    engine::Transform& items = PartRect("Overlay/ScrollPanel/Items");
    for (int i = 0; i < items.childCount(); ++i)
      if (items.GetChild(i).gameObject().activeSelf()) out.push_back(items.GetChild(i).gameObject().name());
    return out;
  }
  /// The centre of the `n`th row shown.
  engine::Vector2 RowCentre(int n) const { return {180, 1500 - 15 - 30.0f * static_cast<float>(n)}; }

  engine::GameObject* control = nullptr;
};

}  // namespace fallwise::testing
