#include "engine/ui/rect_transform.h"

#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using namespace engine::ui;
using fallwise::testing::UITest;

namespace {

/// Counts the dimension messages and notes whether they came before Start.
class SizeWatcher : public Behaviour {
 public:
  int changes = 0;
  int beforeStart = 0;
  bool started = false;
  void Start() override { started = true; }
  void OnRectTransformDimensionsChange() override {
    ++changes;
    if (!started) ++beforeStart;
  }
};

class RectTransformTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    parent = &Box("Parent", Rect(100, 200, 400, 300));
  }
  RectTransform* parent = nullptr;
};

TEST_F(RectTransformTest, EveryViewReadsBackTheSameState) {
  RectTransform& rt = Box("Child", Rect(), &parent->gameObject());
  rt.SetLayout({0.25f, 0.5f}, {0.75f, 1}, {10, -20}, {40, 30}, {0.5f, 0});
  // Anchors span 200 x 150 of the 400 x 300 parent; the size delta adds 40 x 30.
  EXPECT_EQ(rt.rect(), Rect(-120, 0, 240, 180));
  EXPECT_TRUE(rt.offsetMin().Equals(Vector2(-10, -20)));
  EXPECT_TRUE(rt.offsetMax().Equals(Vector2(30, 10)));
  // The pivot sits at its point of the anchors (the parent's rect runs 0..400, 0..300) plus the anchored position.
  EXPECT_TRUE(rt.localPosition().Equals(Vector3(200 + 10, 150 - 20, 0)));

  struct Case {
    const char* what;
    void (*change)(RectTransform&);
    Vector2 anchoredPosition, sizeDelta;
  };
  const Case cases[] = {
      {"offsetMin",
       [](RectTransform& r) {
         r.SetOffsetMin({0, 0});
       },
       {15, 0},
       {30, 10}},
      {"offsetMax",
       [](RectTransform& r) {
         r.SetOffsetMax({50, 10});
       },
       {25, 0},
       {50, 10}},
      {"size with anchors",
       [](RectTransform& r) { r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 60); },
       {25, 0},
       {-140, 10}},
      {"inset from top",
       [](RectTransform& r) { r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 20); },
       {25, -25},
       {-140, 20}},
      {"local position",
       [](RectTransform& r) {
         r.SetLocalPosition({7, 8, 3});
       },
       {7 - 200, 8 - 300},
       {-140, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change(rt);
    EXPECT_TRUE(rt.anchoredPosition().Equals(c.anchoredPosition)) << rt.anchoredPosition().ToString();
    EXPECT_TRUE(rt.sizeDelta().Equals(c.sizeDelta)) << rt.sizeDelta().ToString();
    // Whatever was set, the other views agree with it.
    const Rect parentRect = parent->rect();
    const Vector2 anchorMin = rt.anchorMin(), anchorMax = rt.anchorMax();
    const Vector2 size = Vector2::Scale(parentRect.size(), anchorMax - anchorMin) + rt.sizeDelta();
    EXPECT_EQ(rt.rect().size(), size);
    EXPECT_EQ(rt.offsetMax() - rt.offsetMin(), rt.sizeDelta());
    const Vector2 lowerLeft = parentRect.position() + Vector2::Scale(parentRect.size(), anchorMin) + rt.offsetMin();
    EXPECT_EQ(Vector2(rt.localPosition()) + rt.rect().position(), lowerLeft);
  }
  EXPECT_EQ(rt.localPosition().z, 3);
}

TEST_F(RectTransformTest, CornersAndScreenPointsFollowThePose) {
  RectTransform& rt = Box("Child", Rect(50, 60, 100, 40), &parent->gameObject());
  const auto corners = rt.GetWorldCorners();
  // Parent's lower left is at (100, 200) on the screen; the child's is 50, 60 further.
  EXPECT_EQ(corners[0], Vector3(150, 260, 0));
  EXPECT_EQ(corners[1], Vector3(150, 300, 0));
  EXPECT_EQ(corners[2], Vector3(250, 300, 0));
  EXPECT_EQ(corners[3], Vector3(250, 260, 0));
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {151, 261}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {149, 261}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {160, 270}, nullptr, {20, 0, 0, 0}));
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {200, 280}, nullptr, local));
  EXPECT_EQ(local, Vector2(50, 20));

  rt.SetLocalScale({2, 2, 1});
  rt.SetLocalEulerAngles({0, 0, 90});
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {150 - 10, 260 + 30}, nullptr, local));
  EXPECT_EQ(local, Vector2(15, 5));

  // Moving to another parent keeping the world pose keeps the corners.
  GameObject& other = Box("Other", Rect(0, 0, 10, 10)).gameObject();
  rt.SetLocalScale({1, 1, 1});
  rt.SetLocalEulerAngles({0, 0, 0});
  rt.SetParent(&other.transform(), true);
  EXPECT_EQ(rt.GetWorldCorners()[0], Vector3(150, 260, 0));
  EXPECT_EQ(rt.GetWorldCorners()[2], Vector3(250, 300, 0));
}

TEST_F(RectTransformTest, DimensionsMessageOnlyOnRealChangesIncludingAParentsResize) {
  RectTransform& stretched = Box("Stretched", Rect(), &parent->gameObject());
  stretched.SetLayout({0, 0}, {1, 1}, {0, 0}, {-20, -20}, {0.5f, 0.5f});
  RectTransform& fixed = Box("Fixed", Rect(0, 0, 50, 50), &parent->gameObject());
  auto& onStretched = stretched.gameObject().AddComponent<SizeWatcher>();
  auto& onFixed = fixed.gameObject().AddComponent<SizeWatcher>();

  parent->SetSizeDelta({600, 300});
  EXPECT_EQ(stretched.rect().size(), Vector2(580, 280));
  EXPECT_EQ(onStretched.changes, 1);
  EXPECT_EQ(onStretched.beforeStart, 1);  // it may come before Start
  EXPECT_EQ(onFixed.changes, 0);          // its own rectangle did not change

  parent->SetSizeDelta({600, 300});
  stretched.SetAnchoredPosition({5, 5});  // moves, same rectangle
  fixed.SetSizeDelta({50, 50});
  EXPECT_EQ(onStretched.changes, 1);
  EXPECT_EQ(onFixed.changes, 0);

  Frames(1);
  fixed.SetPivot({1, 1});
  EXPECT_EQ(onFixed.changes, 1);
  EXPECT_EQ(onFixed.beforeStart, 0);
  // A child anchored to the right edge follows it when the parent grows, with the same rectangle.
  fixed.SetLayout({1, 0}, {1, 0}, fixed.anchoredPosition(), fixed.sizeDelta(), fixed.pivot());
  const Vector3 before = fixed.position();
  parent->SetSizeDelta({700, 300});
  EXPECT_EQ(fixed.position().x, before.x + 100);
  EXPECT_EQ(onFixed.changes, 1);
}

TEST_F(RectTransformTest, FlipsAndRelativeBounds) {
  RectTransform& rt = Box("Child", Rect(10, 20, 30, 40), &parent->gameObject());
  RectTransformUtility::FlipLayoutOnAxis(rt, 0, false, false);
  EXPECT_TRUE(rt.anchorMin().Equals(Vector2(1, 0)));
  EXPECT_TRUE(rt.pivot().Equals(Vector2(1, 0)));
  EXPECT_TRUE(rt.anchoredPosition().Equals(Vector2(-10, 20)));
  // Mirrored: it now ends 10 in from the parent's right edge.
  EXPECT_EQ(rt.GetWorldCorners()[2].x, 100 + 400 - 10);

  Box("Grandchild", Rect(-5, -5, 100, 10), &rt.gameObject());
  const Bounds b = RectTransformUtility::CalculateRelativeRectTransformBounds(*parent, rt);
  // In the parent's space the child runs 360..390 x 20..60; the grandchild juts out from its lower left.
  EXPECT_EQ(b.min(), Vector3(355, 15, 0));
  EXPECT_EQ(b.max(), Vector3(455, 60, 0));
}

TEST_F(RectTransformTest, NegativeAndNonFiniteSizesStayHarmless) {
  RectTransform& rt = Box("Child", Rect(0, 0, -50, 20), &parent->gameObject());
  EXPECT_EQ(rt.rect().width, -50);
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {90, 205}));
  rt.SetSizeDelta({Mathf::Infinity, std::nanf("")});
  Vector2 local;
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {101, 201}));
  (void)RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {101, 201}, nullptr, local);
}

}  // namespace

TEST_F(UITest, ARectTransformThatReplacesAPlainOneStartsAtItsAnchors) {
  // Scene data that names anchors but no position puts the object at its anchors, also under a
  // parent whose pivot is not its centre.
  RectTransform& list = Box("List", {0, 0, 920, 520});
  list.SetPivot({0.5f, 1});
  GameObject& content = GameObject::Create("Content");
  content.transform().SetParent(&list, false);
  auto& rt = content.AddComponent<RectTransform>();
  rt.SetAnchorMin({0, 1});
  rt.SetAnchorMax({1, 1});
  rt.SetPivot({0.5f, 1});
  rt.SetSizeDelta({0, 300});
  EXPECT_TRUE(rt.anchoredPosition() == Vector2(0, 0));
  EXPECT_TRUE(rt.GetWorldCorners()[1] == list.GetWorldCorners()[1]);  // top left on the list's top left
}
