// The label grid's arithmetic: rows from the top, columns from the left, one pitch apart.
#include <gtest/gtest.h>

#include "screens/common/grid_layout_builder.h"
#include "screens/common/grid_layout_math.h"
#include "screens/pages/world_card_panel.h"

namespace screens {
namespace {

TEST(GridLayoutMathTest, TheBuildersGridHasThreeColumnsAroundZeroAndRowsGoingDown) {
  const GridPositions grid = GridLayoutMath::Positions(GridLayoutBuilder::kColumns, 3, 120, 120, 120);
  ASSERT_EQ(grid.size(), 3u);
  struct Case {
    int row, column;
    float x, y;
  };
  for (const Case& c :
       {Case{0, 0, -120, 120}, Case{0, 2, 120, 120}, Case{1, 1, 0, 0}, Case{2, 0, -120, -120}, Case{2, 2, 120, -120}}) {
    ASSERT_EQ(grid[static_cast<size_t>(c.row)].size(), 3u);
    EXPECT_TRUE(grid[static_cast<size_t>(c.row)][static_cast<size_t>(c.column)].Equals({c.x, c.y}))
        << c.row << "," << c.column;
  }
  // Item 4 of seven sits in the middle, item 6 at the start of the third row.
  EXPECT_TRUE(grid[4 / 3][4 % 3].Equals({0, 0}));
  EXPECT_TRUE(grid[6 / 3][6 % 3].Equals({-120, -120}));
}

TEST(GridLayoutMathTest, NoRowsMakeNoPositions) { EXPECT_TRUE(GridLayoutMath::Positions(3, 0, 120, 120, 120).empty()); }

// Five cells and six equal gaps fill a world card's row of level cards.
TEST(GridLayoutMathTest, AWorldCardsLevelGridGetsSixEqualGaps) {
  EXPECT_FLOAT_EQ(WorldCardPanel::FitGap(520, 80), 20);
  EXPECT_FLOAT_EQ(WorldCardPanel::FitGap(1000, 150), 250.0f / 6);
}

}  // namespace
}  // namespace screens
