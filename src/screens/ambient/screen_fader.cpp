/*
 * Steps an alpha on each GUI event and draws a screen-sized texture tinted with it. SetFade only
 * stores a direction and a speed, which the following OnGUI calls apply. IsFadeComplete reads the
 * alpha those calls have reached.
 */
#include "screens/ambient/screen_fader.h"

#include "engine/assets/resources.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/ui/gui.h"

namespace screens {

using engine::ui::Gui;

void ScreenFader::Describe(engine::TypeInfo<ScreenFader>& type) {
  type.Field("fadeTexture", &ScreenFader::fadeTexture)
      .Field("fadeSpeed", &ScreenFader::fadeSpeed)
      .Field("drawDepth", &ScreenFader::drawDepth)
      .Field("alpha", &ScreenFader::alpha)
      .Field("fadeDirection", &ScreenFader::fadeDirection)
      .Method("LoadTexture", &ScreenFader::LoadTexture);
}

void ScreenFader::OnGUI() {
  // Clamping lands the alpha on exactly 0 or 1, which the equality tests in IsFadeComplete rely
  // on: 0.02 less a step of 0.05 gives 0, not -0.03.
  alpha = engine::Mathf::Clamp01(alpha + fadeSpeed * static_cast<float>(fadeDirection) * engine::Time::deltaTime());
  // Only the alpha of the current GUI colour is replaced; its red, green and blue carry over.
  engine::Color color = Gui::color();
  color.a = alpha;
  Gui::SetColor(color);
  Gui::SetDepth(drawDepth);
  const engine::Rect screen(0, 0, static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height()));
  Gui::DrawTexture(screen, fadeTexture);
}

void ScreenFader::LoadTexture(std::string name) {
  fadeTexture = engine::Resources::Load<engine::Texture2D>(std::string(kTextureFolder) + name);
}

void ScreenFader::SetFade(int direction, float speed) {
  fadeDirection = direction;
  fadeSpeed = speed;
}

bool ScreenFader::IsFadeComplete(bool towardClear) const { return towardClear ? alpha == 0 : alpha == 1; }

}  // namespace screens
