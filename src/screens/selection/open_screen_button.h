#pragma once
// A page of the world pager: it shows its world's label and opens the world-list popup when tapped.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "engine/ui/text.h"

namespace screens {

class ChapterSelectScreen;
class WorldListPopup;

class OpenScreenButton final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<OpenScreenButton>& type);

  void Awake() override { Bind(); }
  void Start() override;
  void SetLabel(const std::string& label);
  /// Opens the popup on the screen's world and plays a click.
  void OnClick();

  engine::Ref<engine::ui::Text> labelText;
  engine::Ref<ChapterSelectScreen> screen;
  engine::Ref<WorldListPopup> popup;

 private:
  /// The label lookup of Awake; SetLabel runs it itself on a page made under an inactive parent.
  void Bind();
  bool bound = false;
};

}  // namespace screens
