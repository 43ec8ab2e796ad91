#pragma once
// The title menu. It asks for the remote tuning, plays the intro (or, back from another menu, shows
// the menu at once), waits for the world's backdrop before it lifts the loading overlay, and leads
// on to the selection, to the paged menu, back to its own intro, or to the quit dialog.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/task.h"
#include "engine/core/type_info.h"

namespace screens {

class TitleScreen final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<TitleScreen>& type);

  void Start() override { (void)StartAsync(); }
  void Update() override;

  /// The back key of a phone: presses the button bar's first button while a panel is open, otherwise
  /// opens or closes the quit dialog.
  void UpdateBackKey();
  /// Once the intro says it is ready, shows the title and the backdrop and lets the menu be used.
  void UpdateSplash();

  void ShowMainPanel();
  void OpenLevelSelect();
  void OpenPages();
  /// Goes to the selection, asking it to open the resume level when there is one.
  void Continue();
  /// Closes the open panel, or from the title panel plays the intro again.
  void Back();

  engine::Ref<engine::GameObject> backgroundObject;
  engine::Ref<engine::GameObject> backgroundCover;
  engine::Ref<engine::GameObject> introAnimatedObject;
  engine::Ref<engine::GameObject> titleObject;
  engine::Ref<engine::GameObject> introStaticObject;
  engine::Ref<engine::GameObject> titlePanel;
  engine::Ref<engine::GameObject> mainPanel;
  engine::Ref<engine::GameObject> buttonBar;
  engine::Ref<engine::AudioSource> clickSource;  ///< Its clip's length is the wait before every scene change.
  engine::Ref<engine::GameObject> subPanel;
  engine::Ref<engine::GameObject> quitDialog;

 private:
  engine::Task<> StartAsync();
  void LoadAfterClick(int buildIndex);
  void SetPanelInteractable(bool interactable);
};

}  // namespace screens
