// Builds a canvas with one of each control, draws it and saves it as a PNG. Set FALLWISE_UI_SCREENSHOT to a path
// to keep the picture.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/graphics/headless_screen.h"
#include "engine/graphics/image_codec.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/effects/outline.h"
#include "engine/ui/effects/shadow.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_screen_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using namespace engine::ui;
using fallwise::testing::Near;
using fallwise::testing::UIScreenTest;

namespace {

using Image = engine::ui::Image;

// White, so that the colour set on the Image is what shows. The corner radius of 20 fits inside
// the 24-pixel border given to the sprite below, so slicing never stretches the rounded part.
constexpr std::string_view kRounded = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
<rect x="0" y="0" width="64" height="64" rx="20" fill="#ffffff"/></svg>)";
constexpr std::string_view kCheck = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
<path d="M 12 34 L 27 49 L 53 17" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/></svg>)";
// A radius of 31 around the centre of a 64-pixel square leaves one pixel free on each side for the
// smoothed edge.
constexpr std::string_view kDisc = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
<circle cx="32" cy="32" r="31" fill="#ffffff"/></svg>)";

// The helpers each build one piece under a given parent and return it for further settings, so the
// test body reads as a list of controls.
class ControlGalleryTest : public UIScreenTest {
 protected:
  // Rasterises the SVG text to a 64 by 64 texture and wraps it in a sprite with its pivot in the
  // middle. The caller owns the sprite, and images are handed only a raw pointer, so it has to
  // outlive their drawing.
  std::unique_ptr<Sprite> Picture(std::string_view svg, Vector4 border) {
    auto bytes = std::span(reinterpret_cast<const uint8_t*>(svg.data()), svg.size());
    auto texture = std::make_shared<Texture2D>(DecodeSvg(bytes, {64, 64}, "gallery"));
    return Sprite::Create(texture, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100, border);
  }
  // Sliced keeps the sprite's border at its own size and stretches only what lies between, so one
  // small picture serves panels of many sizes.
  Image& Panel(const std::string& name, Rect rect, Color color, GameObject* parent, Sprite* sprite) {
    Image& image = Box(name, rect, parent).gameObject().AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetType(Image::Type::Sliced);
    image.SetColor(color);
    return image;
  }
  Text& Label(const std::string& s, Rect rect, GameObject* parent, float size, Color color, TextAnchor anchor) {
    Text& t = Box(s + " label", rect, parent).gameObject().AddComponent<Text>();
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetAlignment(anchor);
    t.SetText(s);
    return t;
  }
  // Ties a rectangle to all four edges of its parent, with inset as left, bottom, right and top.
  // The size delta is minus the sum of opposite insets and the position is half their difference.
  // For example, 10 on the left and 30 on the right give a delta of -40 and a shift of -10, which
  // puts the edges exactly 10 and 30 inside.
  static RectTransform& Stretch(RectTransform& rt, Vector4 inset = {}) {
    rt.SetLayout({0, 0}, {1, 1}, {(inset.x - inset.z) / 2, (inset.y - inset.w) / 2},
                 {-(inset.x + inset.z), -(inset.y + inset.w)}, {0.5f, 0.5f});
    return rt;
  }
};

TEST_F(ControlGalleryTest, EveryControlDrawsOnOneCanvas) {
  auto rounded = Picture(kRounded, {24, 24, 24, 24});
  auto check = Picture(kCheck, {});
  auto disc = Picture(kDisc, {});
  const Color ink(0.15f, 0.17f, 0.25f, 1), accent(0.98f, 0.55f, 0.2f, 1), pale(0.93f, 0.94f, 0.97f, 1);

  Image& backdrop = Panel("Backdrop", Rect(0, 0, 1080, 1920), Color(0.3f, 0.45f, 0.7f, 1), nullptr, nullptr);
  backdrop.SetSprite(nullptr);
  Text& title =
      Label("Fallwise controls", Rect(0, 1700, 1080, 150), nullptr, 90, Color::white(), TextAnchor::MiddleCenter);
  title.gameObject().AddComponent<Shadow>().SetEffectDistance({4, -4});

  Image& panel = Panel("Panel", Rect(90, 180, 900, 1480), pale, nullptr, rounded.get());
  // The layout group places the rows, so the positions passed to Box for them do not matter.
  // Padding of 60 on both sides leaves 780 of the panel's 900, the width the rows are given.
  auto& column = panel.gameObject().AddComponent<VerticalLayoutGroup>();
  column.SetPadding({60, 60, 60, 60});
  column.SetSpacing(40);
  column.SetChildForceExpandHeight(false);
  // Rows keep the heights they were created with: 150, 110, 80, 120 and 560, which with four gaps
  // of 40 and the padding come to 1300 of the panel's 1480.
  column.SetChildControlHeight(false);
  GameObject& rows = panel.gameObject();

  // A button with a label.
  Image& buttonImage = Panel("Button", Rect(0, 0, 780, 150), Color::white(), &rows, rounded.get());
  Button& button = buttonImage.gameObject().AddComponent<Button>();
  // A copy is changed and handed back, which leaves the other state colours as they were. The
  // image itself stays white because the button's tint supplies the accent colour.
  ColorBlock colors = button.colors();
  colors.normalColor = accent;
  button.SetColors(colors);
  Text& play = Label("Play", Rect(), &buttonImage.gameObject(), 70, Color::white(), TextAnchor::MiddleCenter);
  Stretch(play.rectTransform());
  play.gameObject().AddComponent<Outline>().SetEffectColor(Color(0.4f, 0.15f, 0, 1));

  // A toggle that is on.
  RectTransform& toggleRow = Box("Toggle", Rect(0, 0, 780, 110), &rows);
  Image& box = Panel("Box", Rect(0, 0, 110, 110), ink, &toggleRow.gameObject(), rounded.get());
  Image& mark = Box("Check", Rect(15, 15, 80, 80), &box.gameObject()).gameObject().AddComponent<Image>();
  mark.SetSprite(check.get());
  mark.SetColor(accent);
  Toggle& toggle = toggleRow.gameObject().AddComponent<Toggle>();
  // Both graphics are assigned before the toggle is switched on, so the change already has its box
  // and check mark to work with.
  toggle.SetTargetGraphic(&box);
  toggle.graphic = &mark;
  toggle.SetIsOn(true);
  Label("Sound on", Rect(150, 0, 600, 110), &toggleRow.gameObject(), 60, ink, TextAnchor::MiddleLeft);

  // A slider at 60%.
  RectTransform& sliderRow = Box("Slider", Rect(0, 0, 780, 80), &rows);
  Image& track =
      Panel("Track", Rect(0, 25, 780, 30), Color(0.75f, 0.78f, 0.85f, 1), &sliderRow.gameObject(), rounded.get());
  // Insets of 25 above and below leave 30 of the row's 80, and the fill area uses the same ones so
  // that the fill covers the track exactly.
  Stretch(track.rectTransform(), {0, 25, 0, 25});
  RectTransform& fillArea = Stretch(Box("Fill Area", Rect(), &sliderRow.gameObject()), {0, 25, 0, 25});
  Image& fill = Panel("Fill", Rect(), accent, &fillArea.gameObject(), rounded.get());
  // The 40 on each side is half the handle's width of 80, so the handle stays within the row at
  // both ends of the slider.
  RectTransform& slideArea = Stretch(Box("Handle Area", Rect(), &sliderRow.gameObject()), {40, 0, 40, 0});
  Image& handle = Box("Handle", Rect(), &slideArea.gameObject()).gameObject().AddComponent<Image>();
  handle.SetSprite(disc.get());
  handle.SetColor(ink);
  handle.rectTransform().SetSizeDelta({80, 0});
  Slider& slider = sliderRow.gameObject().AddComponent<Slider>();
  slider.SetFillRect(&fill.rectTransform());
  slider.SetHandleRect(&handle.rectTransform());
  slider.SetTargetGraphic(&handle);
  slider.SetValue(0.6f);

  // An input field with text typed in.
  Image& fieldImage = Panel("Field", Rect(0, 0, 780, 120), Color::white(), &rows, rounded.get());
  Text& typed = Label("", Rect(), &fieldImage.gameObject(), 56, ink, TextAnchor::MiddleLeft);
  // The insets keep typed text clear of the field's rounded corners.
  Stretch(typed.rectTransform(), {30, 10, 30, 10});
  InputField& field = fieldImage.gameObject().AddComponent<InputField>();
  // The text component comes first, so that SetText has somewhere to show its string.
  field.SetTextComponent(&typed);
  field.SetText("Player one");

  // A masked scroll list with a scrollbar.
  RectTransform& listRow = Box("List", Rect(0, 0, 780, 560), &rows);
  // 720 wide, which leaves a gap of 15 and the scrollbar's 45 within the row's 780.
  Image& view =
      Panel("View", Rect(0, 0, 720, 560), Color(0.85f, 0.87f, 0.92f, 1), &listRow.gameObject(), rounded.get());
  view.gameObject().AddComponent<Mask>();
  RectTransform& content = Box("Content", Rect(), &view.gameObject());
  // Anchored along the view's top edge with the pivot there too, so the content takes the view's
  // width and grows downwards when its height is set.
  content.SetLayout({0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
  auto& list = content.gameObject().AddComponent<VerticalLayoutGroup>();
  list.SetPadding({20, 20, 20, 20});
  list.SetSpacing(16);
  list.SetChildForceExpandHeight(false);
  list.SetChildControlHeight(false);
  for (int i = 0; i < 8; ++i) {
    Image& item = Panel("Item" + std::to_string(i), Rect(0, 0, 100, 110),
                        i % 2 ? Color(0.55f, 0.7f, 0.95f, 1) : Color(0.45f, 0.62f, 0.9f, 1), &content.gameObject(),
                        rounded.get());
    Stretch(Label("World " + std::to_string(i + 1), Rect(), &item.gameObject(), 50, Color::white(),
                  TextAnchor::MiddleCenter)
                .rectTransform());
  }
  // Eight items of 110 with a gap of 16 make 8 * 126 = 1008. There are only seven gaps, so 16
  // comes off, and the padding adds 40, hence the 24: 1032 in all, of which 560 fit in the view.
  content.SetSizeDelta({0, 8 * 126 + 24});
  Image& barImage =
      Panel("Scrollbar", Rect(735, 0, 45, 560), Color(0.75f, 0.78f, 0.85f, 1), &listRow.gameObject(), rounded.get());
  RectTransform& slidingArea = Stretch(Box("Sliding Area", Rect(), &barImage.gameObject()));
  Image& thumb = Panel("Thumb", Rect(), ink, &slidingArea.gameObject(), rounded.get());
  Stretch(thumb.rectTransform());
  Scrollbar& bar = barImage.gameObject().AddComponent<Scrollbar>();
  bar.SetHandleRect(&thumb.rectTransform());
  // Bottom to top, so the bar's value rises with the view's vertical position and the two can be
  // compared directly at the end.
  bar.SetDirection(Scrollbar::Direction::BottomToTop);
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.SetContent(&content);
  scroll.horizontal = false;
  scroll.SetVerticalScrollbar(&bar);
  // Set once content and scrollbar are both attached: the position is a share of the 472 units by
  // which the content exceeds the view, and it has to reach the bar too.
  scroll.SetVerticalNormalizedPosition(0.8f);

  // A radial timer.
  Image& timer = Box("Timer", Rect(470, 250, 140, 140)).gameObject().AddComponent<Image>();
  // A filled disc at 0.7 shows only that share of its shape. It is centred at x = 540, the middle
  // of the 1080-wide canvas.
  timer.SetSprite(disc.get());
  timer.SetType(Image::Type::Filled);
  timer.SetFillAmount(0.7f);
  timer.SetColor(accent);

  Frames(10);  // the button's tint fades in
  const engine::Image frame = DrawFrame();
  const char* keep = std::getenv("FALLWISE_UI_SCREENSHOT");
  const std::string path = keep != nullptr ? keep : ::testing::TempDir() + "/control_gallery.png";
  ASSERT_TRUE(SavePng(frame, path));
  // Loading the file back shows that it holds a readable picture of the full width, not merely
  // that something was written.
  EXPECT_EQ(LoadImageFile(path).width(), 1080);
  // Only the temporary picture is removed; one written to the path from the environment stays.
  if (keep == nullptr) std::filesystem::remove(path);
  // The button's middle is the accent colour; the slider's fill reaches 60% of its way.
  const Vector3 buttonCentre = buttonImage.rectTransform().TransformPoint(buttonImage.rectTransform().rect().center());
  // Sampled 200 pixels left of the centre, where the label's letters do not reach but the button,
  // 390 wide to each side, still does. The tolerance allows for rounding in the tint.
  EXPECT_TRUE(Near(frame.GetPixel(static_cast<int>(buttonCentre.x) - 200, static_cast<int>(buttonCentre.y)),
                   Color32(accent), 3));
  const auto fillCorners = fill.rectTransform().GetWorldCorners();
  const auto trackCorners = track.rectTransform().GetWorldCorners();
  // Measured from the track's left edge to the fill's right edge: 0.6 of 780 is 468, give or take
  // one pixel.
  EXPECT_NEAR(fillCorners[2].x - trackCorners[0].x, 0.6f * (trackCorners[2].x - trackCorners[0].x), 1);
  // Nothing sets the bar directly, so its value shows that the scroll view passed its position on.
  EXPECT_FLOAT_EQ(bar.value(), 0.8f);
  // An upper limit and not an exact count, so small changes in how graphics merge do not break the
  // test.
  EXPECT_LT(device->stats().drawCalls, 60);
}

}  // namespace
