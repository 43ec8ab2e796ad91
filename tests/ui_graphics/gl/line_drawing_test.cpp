// Lines drawn on a real GL frame and probed pixel by pixel.
#include <gtest/gtest.h>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/ui/rect_mask_2d.h"
#include "ui_graphics/gl/graphics_drawing_fixture.h"
#include "ui_graphics/lines/grid_line_graphic.h"
#include "ui_graphics/lines/polyline_graphic.h"

using namespace engine;
using namespace ui_graphics;
using namespace fallwise::testing;

namespace {

class LineDrawingTest : public GraphicsDrawingTest {
 protected:
  // An L that runs right and then up, so its outer corner is at the lower right. At thickness 40
  // it reaches 20 units to either side of the path. Its box starts at the screen's lower left, so
  // the points can be probed as pixels; a parent given here must start there too.
  PolylineGraphic& Corner(GameObject* parent = nullptr) {
    auto& line = Box("Corner", Rect(0, 0, 1080, 1920), parent).gameObject().AddComponent<PolylineGraphic>();
    line.SetPoints(std::vector<Vector2>{{100, 100}, {500, 100}, {500, 500}});
    line.SetLineThickness(40);
    line.SetColor(Color::red());
    return line;
  }
};

TEST_F(LineDrawingTest, AMiterFillsTheOuterCornerAndABevelCutsIt) {
  PolylineGraphic& line = Corner();
  line.SetJoinStyle(JoinStyle::Miter);
  engine::Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(300, 100), kRed));
  EXPECT_TRUE(Near(frame.GetPixel(300, 118), kRed));
  // The upper edge lies at 100 + 20 = 120, so 118 above is still inside and 125 is outside.
  EXPECT_TRUE(Near(frame.GetPixel(300, 125), kBlack));  // past the half width
  EXPECT_TRUE(Near(frame.GetPixel(500, 300), kRed));
  EXPECT_TRUE(Near(frame.GetPixel(516, 84), kRed));  // the miter's tip at (520, 80)
  EXPECT_TRUE(Near(frame.GetPixel(490, 110), kRed));
  EXPECT_TRUE(Near(frame.GetPixel(530, 300), kBlack));

  // The same line is restyled, so it has to be drawn again before the probes can see the new join.
  line.SetJoinStyle(JoinStyle::Bevel);
  frame = DrawFrame();
  // On the bevel x - y is 420. This pixel has 516 - 84 = 432 and falls outside, the next has 505 -
  // 95 = 410 and stays inside.
  EXPECT_TRUE(Near(frame.GetPixel(516, 84), kBlack));  // beyond the bevel from (500, 80) to (520, 100)
  EXPECT_TRUE(Near(frame.GetPixel(505, 95), kRed));    // the bevel's quad fills the rest of the corner
  EXPECT_TRUE(Near(frame.GetPixel(490, 110), kRed));
}

TEST_F(LineDrawingTest, CapsAndSegmentsShowTheirPartsOfTheSprite) {
  // A 12 x 4 sprite with 4-pixel borders: green left border, blue centre, red right border.
  engine::Image pixels(12, 4, Color32(0, 0, 255, 255));
  // Columns 0 to 3 turn green and their mirror images, 11 down to 8, red; columns 4 to 7 keep the
  // blue fill.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      pixels.SetPixel(x, y, kGreen);
      pixels.SetPixel(11 - x, y, kRed);
    }
  auto texture = std::make_shared<Texture2D>(pixels);
  auto sprite = Sprite::Create(texture, Rect(0, 0, 12, 4), {0.5f, 0.5f}, 100, {4, 0, 4, 0});
  auto& line = Box("Band", Rect(0, 0, 1080, 1920)).gameObject().AddComponent<PolylineGraphic>();
  line.SetPoints(std::vector<Vector2>{{100, 300}, {500, 300}});
  line.SetLineThickness(40);
  // Each cap adds half the thickness, 20 units, beyond its end point.
  line.SetDrawCaps(true);
  line.SetSprite(sprite.get());
  const engine::Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(90, 300), kGreen));  // the start cap, 80..100
  EXPECT_TRUE(Near(frame.GetPixel(300, 300), kBlue));
  EXPECT_TRUE(Near(frame.GetPixel(510, 300), kRed));  // the end cap, 500..520
  EXPECT_TRUE(Near(frame.GetPixel(70, 300), kBlack));
  EXPECT_TRUE(Near(frame.GetPixel(530, 300), kBlack));
}

TEST_F(LineDrawingTest, LinesAreMaskedAndGridsCoverTheirRect) {
  // Fully transparent, so the view clips its child at x = 300 without painting anything the probes
  // could pick up.
  ui::RawImage& view = Block("View", Rect(0, 0, 300, 1920), Color(0, 0, 0, 0));
  view.gameObject().AddComponent<ui::RectMask2D>();
  Corner(&view.gameObject());
  auto& grid = Box("Grid", Rect(600, 600, 400, 400)).gameObject().AddComponent<GridLineGraphic>();
  grid.SetGridRows(4);
  grid.SetGridColumns(4);
  grid.SetLineThickness(6);
  grid.SetColor(Color::blue());
  const engine::Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(200, 100), kRed));
  EXPECT_TRUE(Near(frame.GetPixel(400, 100), kBlack));  // cut at the view's edge
  // Four cells of 400 / 4 = 100 units need five lines, both outer edges included. The other
  // coordinate, 650, is the middle of a cell, so no crossing line can colour the probe.
  for (int i = 0; i <= 4; ++i) {
    EXPECT_TRUE(Near(frame.GetPixel(650, 600 + 100 * i), kBlue)) << "row line " << i;
    EXPECT_TRUE(Near(frame.GetPixel(600 + 100 * i, 650), kBlue)) << "column line " << i;
  }
  EXPECT_TRUE(Near(frame.GetPixel(650, 650), kBlack));  // inside a cell
}

}  // namespace
