/*
 * Measures, trims, places and clones the parts of a joined row without keeping any state of its
 * own. Trimmed sprites go into a list that the caller passes in, and separators live on as
 * children of the row, where the next layout finds them by name.
 */
#include "ui_controls/segments/joined_row.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/world.h"

namespace ui_controls {

namespace ui = engine::ui;

float JoinedRow::MeasureSeparator(const ui::Graphic& separator) {
  auto* rect = separator.gameObject().GetComponent<ui::RectTransform>();
  if (!rect) return 0;
  float width = rect->rect().width;
  if (auto* image = separator.gameObject().GetComponent<ui::Image>()) {
    const float perUnit = image->pixelsPerUnit();
    // A zero, negative or non-finite density leaves the plain width; a width of 8 at 2 pixels per
    // unit gives 4.
    if (perUnit > 0 && engine::Mathf::IsFinite(perUnit)) width /= perUnit;
  }
  return width;
}

void JoinedRow::TrimEndCaps(ui::Image& image, bool trimLeft, bool trimRight,
                            std::vector<std::unique_ptr<engine::Sprite>>& owned) {
  engine::Sprite* sprite = image.sprite();
  if (!sprite || (!trimLeft && !trimRight)) return;
  engine::Vector4 border = sprite->border();  // left, bottom, right, top
  // This also ends repeated trimming: a cut side has a border of 0 afterwards, so a later layout
  // pass returns here instead of cutting into the sprite again.
  if (border.x == 0 || border.z == 0) return;
  engine::Rect rect = sprite->rect();
  // For a rect 30 wide at x = 0 with side borders of 8, a left cut gives x = 8 and width 22;
  // cutting the right as well leaves width 14.
  if (trimLeft) {
    rect.x += border.x;
    rect.width -= border.x;
    border.x = 0;
  }
  if (trimRight) {
    rect.width -= border.z;
    border.z = 0;
  }
  auto trimmed = engine::Sprite::Create(sprite->texture(), rect, sprite->pivot(), sprite->pixelsPerUnit(), border);
  if (!trimmed) return;
  trimmed->SetName(sprite->name());
  image.SetSprite(trimmed.get());
  // Moving the pointer hands over ownership without moving the sprite, so the address given to the
  // image stays valid for as long as the caller's list holds it.
  owned.push_back(std::move(trimmed));
}

void JoinedRow::Place(ui::RectTransform& rect, float inset, float width, float height) {
  rect.SetAnchorMin(engine::Vector2::zero());
  rect.SetAnchorMax(engine::Vector2::zero());
  rect.SetInsetAndSizeFromParentEdge(ui::RectTransform::Edge::Left, inset, width);
  rect.SetInsetAndSizeFromParentEdge(ui::RectTransform::Edge::Top, 0, height);
}

ui::Graphic* JoinedRow::SeparatorFor(ui::RectTransform& row, const ui::Graphic& separatorTemplate,
                                     const std::string& name) {
  ui::Graphic* graphic = nullptr;
  if (engine::Transform* found = row.Find(name)) graphic = found->gameObject().GetComponent<ui::Graphic>();
  if (!graphic) {
    engine::GameObject& copy = engine::Instantiate(separatorTemplate.gameObject(), &row, false);
    graphic = copy.GetComponent<ui::Graphic>();
    if (!graphic) return nullptr;
  }
  engine::GameObject& object = graphic->gameObject();
  // Naming the clone is what lets the next call find it under the row rather than instantiate
  // another.
  object.SetName(name);
  object.transform().SetParent(&row, false);
  object.SetActive(true);
  return graphic;
}

}  // namespace ui_controls
