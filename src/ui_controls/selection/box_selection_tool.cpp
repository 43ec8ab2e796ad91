/*
 * Runs a mouse drag through three steps a frame, in screen pixels. The press gathers the
 * candidates and notes the item under the pointer, the held button sizes the box and marks items
 * pending, and the release turns pending into selected and raises selectionChanged. The box
 * object's active flag tells whether a drag is running, and the last two steps do nothing while it
 * is off. With an unsuitable canvas the tool disables itself before the box is created.
 */
#include "ui_controls/selection/box_selection_tool.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/world.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform_utility.h"

namespace ui_controls {

namespace ui = engine::ui;
using engine::Input;
using engine::Vector2;

void BoxSelectionTool::Describe(engine::TypeInfo<BoxSelectionTool>& type) {
  using T = BoxSelectionTool;
  type.Field("boxColor", &T::boxColor)
      .Field("boxSprite", &T::boxSprite)
      .Field("selectionArea", &T::selectionArea)
      .Field("selectionChanged", &T::selectionChanged);
}

void BoxSelectionTool::Start() {
  if (!CheckCanvas()) {
    SetEnabled(false);
    return;
  }
  CreateBox();
  ResetBox();
}

bool BoxSelectionTool::CheckCanvas() {
  auto* canvas = GetComponent<ui::Canvas>();
  if (!canvas || canvas->renderMode() != ui::RenderMode::ScreenSpaceOverlay) {
    engine::Debug::LogError("box selection needs an overlay canvas on its own object; it is off", DebugPath());
    return false;
  }
  auto* scaler = GetComponent<ui::CanvasScaler>();
  // A scaler that is disabled, or that keeps a constant pixel size at factor 1, does not disturb
  // the one unit to one pixel scale and may stay.
  if (scaler && scaler->isActiveAndEnabled() &&
      !(scaler->uiScaleMode == ui::CanvasScaler::ScaleMode::ConstantPixelSize &&
        engine::Mathf::Approximately(scaler->scaleFactor, 1))) {
    engine::DestroyImmediate(scaler);
    canvas->SetScaleFactor(1);
    engine::Debug::LogWarning(
        "box selection works in screen pixels, so the canvas scaler beside it was removed; keep the canvas unscaled",
        DebugPath());
  }
  return true;
}

void BoxSelectionTool::CreateBox() {
  engine::GameObject& box = engine::GameObject::Create(kBoxName);
  boxRect = &box.AddComponent<ui::RectTransform>();
  boxRect->SetParent(&transform(), false);
  // The box lies under the pointer while it is dragged, so it must not take pointer rays from the
  // interface below it.
  box.AddComponent<ui::Image>().SetRaycastTarget(false);
}

void BoxSelectionTool::ResetBox() {
  if (!boxRect) return;
  if (auto* image = boxRect->gameObject().GetComponent<ui::Image>()) {
    image->SetColor(boxColor);
    image->SetSprite(boxSprite.Get());
  }
  dragOrigin = {};
  // Anchors and pivot all go to the lower left corner, so on the unscaled overlay canvas the
  // anchored position is simply a screen position in pixels.
  boxRect->SetLayout({0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
  boxRect->gameObject().SetActive(false);
}

void BoxSelectionTool::Update() {
  // The order matters: UpdateBox needs the candidates and origin from BeginSelection, and
  // EndSelection commits the pending marks that UpdateBox left.
  BeginSelection();
  UpdateBox();
  EndSelection();
}

void BoxSelectionTool::SetSelectableGroup(const std::vector<engine::Behaviour*>* behaviours) {
  selectableGroup.clear();
  // The flag, not the size of the list, decides: an empty list restricts the tool to no items,
  // while a null pointer opens it to the whole scene. The change counts from the next press, as a
  // running drag keeps its candidates.
  restricted = behaviours != nullptr;
  if (!behaviours) return;
  for (engine::Behaviour* b : *behaviours)
    if (dynamic_cast<BoxSelectableItem*>(b)) selectableGroup.emplace_back(b);
}

BoxSelectableItem* BoxSelectionTool::ItemOf(const engine::Ref<engine::Behaviour>& b) {
  return dynamic_cast<BoxSelectableItem*>(b.Get());
}

// Looks only at the candidates of the last accepted press, so the result is empty before the first
// one. The pointers are plain and do not keep the items alive.
std::vector<BoxSelectableItem*> BoxSelectionTool::GetSelectedItems() const {
  std::vector<BoxSelectableItem*> out;
  for (const auto& c : candidates)
    if (BoxSelectableItem* item = ItemOf(c); item && item->isSelected()) out.push_back(item);
  return out;
}

void BoxSelectionTool::BeginSelection() {
  if (!Input::GetMouseButtonDown(0) || !boxRect) return;
  boxRect->gameObject().SetActive(true);
  const engine::Vector3 mouse = Input::mousePosition();
  dragOrigin = {mouse.x, mouse.y};
  // A press outside the area returns before the candidates are touched, so the present selection
  // stands, and the box switched off by ResetBox makes the later steps ignore this drag.
  if (!IsInSelectionArea(dragOrigin)) {
    ResetBox();
    return;
  }
  boxRect->SetAnchoredPosition(dragOrigin);
  const bool adding = Input::GetKey(engine::KeyCode::LeftShift);
  candidates.clear();
  std::vector<engine::Behaviour*> pool;
  if (restricted) {
    for (const auto& b : selectableGroup)
      if (b) pool.push_back(b.Get());
  } else {
    pool = engine::FindObjectsOfType<engine::Behaviour>();
  }
  for (engine::Behaviour* b : pool) {
    auto* item = dynamic_cast<BoxSelectableItem*>(b);
    if (!item) continue;
    // Without Left Shift the old selection goes at the press, not at the release.
    if (!adding) item->SetIsSelected(false);
    candidates.emplace_back(b);
  }
  // Must follow the loop above, because the search runs over the candidates just gathered. A press
  // on empty ground stores null.
  pressedItem = GetItemUnderPointer();
}

void BoxSelectionTool::UpdateBox() {
  if (!Input::GetMouseButton(0) || !boxRect || !boxRect->gameObject().activeSelf()) return;
  const engine::Vector3 mouse = Input::mousePosition();
  const Vector2 p(mouse.x, mouse.y), d = p - dragOrigin;
  // The pivot is the lower left corner, so the position has to be the smaller coordinate on each
  // axis. A drag from (300, 200) to (250, 260) puts the box at (250, 200) with size (50, 60).
  boxRect->SetAnchoredPosition({engine::Mathf::Min(dragOrigin.x, p.x), engine::Mathf::Min(dragOrigin.y, p.y)});
  boxRect->SetSizeDelta({engine::Mathf::Abs(d.x), engine::Mathf::Abs(d.y)});
  for (const auto& c : candidates) {
    BoxSelectableItem* item = ItemOf(c);
    if (!item) continue;
    const Vector2 s = GetScreenPoint(*item);
    // The mark is rewritten each frame, so an item that the box has moved off loses it again. The
    // box needs no camera, being on an overlay canvas.
    item->SetIsPending(ui::RectTransformUtility::RectangleContainsScreenPoint(*boxRect, s, nullptr) &&
                       IsInSelectionArea(s));
  }
  // A click without movement leaves a box of no size, so the pressed item is marked whether or not
  // its screen point is inside. This must come after the loop, which could clear the mark.
  if (BoxSelectableItem* pressed = ItemOf(pressedItem)) pressed->SetIsPending(true);
}

void BoxSelectionTool::EndSelection() {
  if (!Input::GetMouseButtonUp(0) || !boxRect || !boxRect->gameObject().activeSelf()) return;
  releasedItem = GetItemUnderPointer();
  BoxSelectableItem* pressed = ItemOf(pressedItem);
  BoxSelectableItem* released = ItemOf(releasedItem);
  // After a plain press no candidate is still selected, so this normally applies with Left Shift
  // held. Clearing the pending mark as well keeps the loop below from selecting the item again.
  if (pressed && released && pressed->isSelected() && &pressed->transform() == &released->transform()) {
    pressed->SetIsSelected(false);
    pressed->SetIsPending(false);
  }
  for (const auto& c : candidates) {
    BoxSelectableItem* item = ItemOf(c);
    if (!item || !item->isPending()) continue;
    item->SetIsSelected(true);
    item->SetIsPending(false);
  }
  // The box is reset before the event, so listeners run with the drag already over. The event
  // follows each completed drag, even when the selection is the same as before.
  ResetBox();
  selectionChanged.Invoke(GetSelectedItems());
}

bool BoxSelectionTool::IsInSelectionArea(Vector2 point) const {
  if (!selectionArea) return true;
  return ui::RectTransformUtility::RectangleContainsScreenPoint(*selectionArea, point, GetCanvasCamera(*selectionArea));
}

engine::Behaviour* BoxSelectionTool::GetItemUnderPointer() const {
  const engine::Vector3 mouse = Input::mousePosition();
  const Vector2 m(mouse.x, mouse.y);
  if (!IsInSelectionArea(m)) return nullptr;
  // The first match in candidate order wins; drawing order and depth are not compared.
  for (const auto& c : candidates) {
    BoxSelectableItem* item = ItemOf(c);
    if (!item) continue;
    engine::Transform& t = item->transform();
    if (auto* rect = dynamic_cast<ui::RectTransform*>(&t)) {
      if (ui::RectTransformUtility::RectangleContainsScreenPoint(*rect, m, GetCanvasCamera(*rect))) return c.Get();
    } else if (auto* renderer = t.gameObject().GetComponent<engine::Renderer>()) {
      if (renderer->bounds().extents.magnitude() >= Vector2::Distance(GetScreenPoint(*item), m)) return c.Get();
    }
  }
  return nullptr;
}

const engine::Camera* BoxSelectionTool::GetCanvasCamera(const engine::Transform& transform) {
  for (const engine::Transform* t = &transform; t; t = t->parent()) {
    auto* canvas = t->gameObject().GetComponent<ui::Canvas>();
    // Nested canvases are passed over, since the render mode is taken from the root canvas.
    if (!canvas || !canvas->isRootCanvas()) continue;
    if (canvas->renderMode() == ui::RenderMode::ScreenSpaceOverlay) return nullptr;
    if (canvas->renderMode() == ui::RenderMode::ScreenSpaceCamera && canvas->worldCamera)
      return canvas->worldCamera.Get();
    return engine::Camera::main();
  }
  return nullptr;  // no canvas above: taken as an overlay
}

Vector2 BoxSelectionTool::GetScreenPoint(BoxSelectableItem& item) {
  engine::Transform& t = item.transform();
  if (auto* rect = dynamic_cast<ui::RectTransform*>(&t))
    return ui::RectTransformUtility::WorldToScreenPoint(GetCanvasCamera(*rect), rect->position());
  const engine::Camera* main = engine::Camera::main();
  if (!main) return {};
  const engine::Vector3 s = main->WorldToScreenPoint(t.position());
  return {s.x, s.y};
}

}  // namespace ui_controls
