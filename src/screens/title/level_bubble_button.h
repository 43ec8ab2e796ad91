#pragma once
// One bubble of the title's ring. Until its click is wired it follows the ring's animation and shows the
// label the ring gives it, above or below itself by the half of the ring it sits in.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace screens {

/// What a bubble's click does, by its index in the ring.
enum class BubbleMode { PagedMenu = 0, LevelSelect = 1, MainPanel = 2, NoAction = 3 };

class LevelBubbleButton final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<LevelBubbleButton>& type);

  void Start() override;
  void Update() override;
  /// Adds the click handlers of the bubble's mode and the common ones to its button.
  void WireClickHandlers();

  int Mode() const { return mode; }
  void SetMode(int value) { mode = value; }
  const std::string& Label() const { return label; }
  void SetLabel(std::string value) { label = std::move(value); }
  engine::Vector2 Position() const { return position; }
  void SetPosition(engine::Vector2 value) { position = value; }
  engine::Vector3 Scale() const { return scale; }
  void SetScale(engine::Vector3 value) { scale = value; }
  bool Wired() const { return wired; }

  bool showButton = true;
  bool upperHalf = false;  ///< Sits above the ring's centre: its label goes above it.
  engine::Ref<engine::GameObject> buttonObject;
  engine::Ref<engine::ui::Image> iconImage;
  engine::Ref<engine::GameObject> upperLabelObject;
  engine::Ref<engine::GameObject> lowerLabelObject;
  engine::Ref<engine::ui::Text> firstLabelText;
  engine::Ref<engine::ui::Text> secondLabelText;
  int mode = 0;
  std::string label;
  engine::Vector2 position;
  engine::Vector3 scale{1, 1, 1};
  engine::Ref<engine::Sprite> icon;  ///< The icon this bubble's ring loaded for it, until handed back.

 private:
  bool wired = false;
};

}  // namespace screens
