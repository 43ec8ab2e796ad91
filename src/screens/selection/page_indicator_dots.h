#pragma once
// One dot per page of a horizontal pager; the current page's dot shows the second sprite.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite.h"
#include "ui_controls/pages/horizontal_page_snap.h"

namespace screens {

class PageIndicatorDots final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<PageIndicatorDots>& type);

  void Awake() override;
  void Rebuild();
  void Highlight(int previous, int next);
  void OnPageChanged() { Highlight(-1, -1); }
  const std::vector<engine::Ref<engine::GameObject>>& Dots() const { return dots; }

  engine::Ref<engine::Transform> pagerTransform;
  engine::Ref<engine::GameObject> dotPrefab;
  /// [0] a normal dot, [1] the current page's.
  std::vector<engine::Ref<engine::Sprite>> dotSprites;
  engine::Ref<ui_controls::HorizontalPageSnap> pageSnap;
  engine::Ref<engine::Transform> pagerContent;
  std::vector<engine::Ref<engine::GameObject>> dots;

 private:
  void SetDot(int index, int sprite);
};

}  // namespace screens
