#pragma once
// Stands in for the selection and the paged menu until they are built: the selection shows a Play
// button that goes to the resume point, and both have a way back to the title.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/ui/text.h"
#include "foundation/audio/random_clip_player.h"

namespace apps {

class MenuStandIn final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<MenuStandIn>& type);

  /// Puts the current language's words on the labels that are set.
  void Start() override;
  /// Plays a click, selects the resume point and loads the gameplay scene once the click is over.
  void OnPlayButton();
  /// Plays a click and goes back to the title once it is over.
  void OnBackButton();

  /// Base-language texts of the first string table, looked up for the labels.
  static constexpr std::string_view kGameName = "Fallwise";
  static constexpr std::string_view kPlay = "Play";

  engine::Ref<engine::ui::Text> nameLabel;
  engine::Ref<engine::ui::Text> playLabel;
  engine::Ref<foundation::RandomClipPlayer> clicks;

 private:
  void ClickThenLoad(int buildIndex);
  bool leaving_ = false;
};

}  // namespace apps
