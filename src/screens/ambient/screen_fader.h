#pragma once
// Covers the whole screen with a texture whose alpha fades toward clear or toward covered, drawn in the
// immediate-mode GUI above the other GUI. It starts covered and still: SetFade gives it a direction and a speed.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "engine/graphics/texture.h"

namespace screens {

class ScreenFader final : public engine::Behaviour {
 public:
  /// Where LoadTexture looks, under the resources.
  static constexpr std::string_view kTextureFolder = "screens/fades/";

  static void Describe(engine::TypeInfo<ScreenFader>& type);

  /// Steps the alpha and draws; the engine sends it for every GUI event, so the alpha steps more than once a frame.
  void OnGUI() override;

  /// Sets `fadeTexture` to the texture `name` in the fades folder (null when there is none).
  void LoadTexture(std::string name);
  /// `direction` -1 fades toward clear, +1 toward covered; `speed` as `fadeSpeed`.
  void SetFade(int direction, float speed);
  /// Whether the alpha is exactly 0 (toward clear) or exactly 1.
  bool IsFadeComplete(bool towardClear) const;

  engine::Ref<engine::Texture2D> fadeTexture;
  float fadeSpeed = 0;    ///< Alpha a second, stepped at each GUI event: twice that in a second of frames.
  int drawDepth = -1000;  ///< The GUI depth: lower values lie on top.
  float alpha = 1;        ///< Kept within 0..1.
  int fadeDirection = -1;
};

}  // namespace screens
