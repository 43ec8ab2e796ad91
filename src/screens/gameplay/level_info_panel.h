#pragma once
// A panel of the level: the current level's picture and its description, which scrolls; a hint shows while more
// of the text lies below the view. The back key presses its close button.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace screens {

class LevelInfoPanel final : public engine::Behaviour {
 public:
  /// Under the panel: the picture and the "more below" hint.
  static constexpr std::string_view kPicturePath = "Card/Picture";
  static constexpr std::string_view kScrollHintPath = "Card/ScrollHint";

  static void Describe(engine::TypeInfo<LevelInfoPanel>& type);

  void Start() override;
  void Update() override;
  /// The close button: hides the hint and the panel, and shows what the panel covered.
  void Close();

  engine::Ref<engine::GameObject> revealOnClose;
  engine::Ref<engine::ui::Text> descriptionText;
  engine::Ref<engine::ui::Button> backButton;
  engine::Ref<engine::ui::Image> pictureImage;
  engine::Ref<engine::GameObject> scrollHint;
  engine::Ref<engine::ui::RectTransform> viewport;
  engine::Ref<engine::ui::RectTransform> textRect;
};

}  // namespace screens
