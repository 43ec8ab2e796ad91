#pragma once
// The selection's list of world buttons: one per world the view offers, rebuilt whenever the view flips
// between main and extra levels. The listing rule and the labels are shared with the world pager.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"

namespace screens {

class ChapterSelectScreen;

class WorldListScreen final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<WorldListScreen>& type);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  /// Hands back the icons of buttons that never woke, which cannot do it themselves.
  void OnDestroy() override;

  /// Destroys the buttons (at the end of the frame) and makes one for each listed world.
  void Rebuild();
  /// Activates every child of this object.
  void ShowAll();

  /// The worlds offered, in order: every unlocked world; in the extra-level view only those after world 0
  /// whose extra levels are open.
  static std::vector<int> ListedWorlds(bool variant);
  /// The label of a world in the list and the pager.
  static std::string WorldLabel(int world);
  /// A world's label: world 0's word, or the world word and number, then `separator` and the world's name.
  static std::string ComposeLabel(int world, std::string_view separator);

  engine::Ref<engine::GameObject> buttonPrefab;
  engine::Ref<engine::Transform> content;
  engine::Ref<ChapterSelectScreen> screen;

 private:
  void ReleaseButtonIcons();
};

}  // namespace screens
