#pragma once
// Rubber-band selection with the mouse over UI elements and scene objects.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/rect_transform.h"
#include "ui_controls/selection/box_selectable_item.h"

namespace ui_controls {

/// Sits on an overlay canvas at one screen pixel a unit. Pressing and dragging draws a box; on release every item
/// whose screen point lies inside it is selected, replacing the selection unless Left Shift is held. A click on
/// an item selects it alone, and a click on a selected item (with Left Shift) deselects it. Items are the
/// behaviours that implement BoxSelectableItem, in the whole scene or in `selectableGroup`.
class BoxSelectionTool final : public engine::Behaviour {
 public:
  using SelectionEvent = engine::Event<std::vector<BoxSelectableItem*>>;
  /// The name of the box object.
  static constexpr const char* kBoxName = "Selection Box";

  static void Describe(engine::TypeInfo<BoxSelectionTool>& type);

  void Start() override;
  void Update() override;

  /// Restricts the candidates to those of `behaviours` that are items; none clears the restriction.
  void SetSelectableGroup(const std::vector<engine::Behaviour*>* behaviours);
  /// The selected candidates, in candidate order.
  std::vector<BoxSelectableItem*> GetSelectedItems() const;

  /// The camera through which the root canvas above `transform` is seen: null for an overlay canvas.
  static const engine::Camera* GetCanvasCamera(const engine::Transform& transform);
  /// Where an item is on the screen.
  static engine::Vector2 GetScreenPoint(BoxSelectableItem& item);

  engine::Color boxColor{0, 0, 0, 0};
  engine::Ref<engine::Sprite> boxSprite;
  engine::Vector2 dragOrigin;                            ///< The pointer at the press.
  engine::Ref<engine::ui::RectTransform> selectionArea;  ///< When set, selection works only inside it.
  engine::Ref<engine::ui::RectTransform> boxRect;
  std::vector<engine::Ref<engine::Behaviour>> candidates;
  std::vector<engine::Ref<engine::Behaviour>> selectableGroup;  ///< Empty: every behaviour of the scene.
  bool restricted = false;                                      ///< Whether selectableGroup applies.
  engine::Ref<engine::Behaviour> pressedItem;
  engine::Ref<engine::Behaviour> releasedItem;
  SelectionEvent selectionChanged;

 private:
  bool CheckCanvas();
  void CreateBox();
  void ResetBox();
  void BeginSelection();
  void UpdateBox();
  void EndSelection();
  bool IsInSelectionArea(engine::Vector2 point) const;
  engine::Behaviour* GetItemUnderPointer() const;
  static BoxSelectableItem* ItemOf(const engine::Ref<engine::Behaviour>& b);
};

}  // namespace ui_controls
