#pragma once
#include <vector>

#include "engine/ui/events/base_raycaster.h"

namespace engine::ui {

class Canvas;
class Graphic;

/// Finds the graphics of its canvas under a pointer: those that are drawn, take rays, contain the point and pass
/// the raycast filters above them. Canvases order by sorting order, and within a canvas the graphic drawn last
/// (the later sibling) is hit first. Nested canvases without a raycaster of their own are searched too.
class GraphicRaycaster : public BaseRaycaster {
 public:
  static void Describe(TypeInfo<GraphicRaycaster>& type);

  /// Graphics seen from behind are skipped.
  bool ignoreReversedGraphics = true;

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  const Camera* eventCamera() const override;
  int sortOrderPriority() const override;
  int renderOrderPriority() const override;

 protected:
  void Awake() override;

 private:
  Canvas* canvas() const;
  void Collect(Canvas& owner, Vector2 position, const Camera* camera);

  std::vector<Graphic*> hits_;
};

}  // namespace engine::ui
