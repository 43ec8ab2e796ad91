// Curves, gradients and the constant-or-curve settings of particles, in code and as read from data.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/animation/min_max_curve.h"
#include "engine/core/data_node.h"

using namespace engine;

namespace {

/// Reads data as a scene field would, collecting the mistakes reported.
class DataReader final : public LoadContext {
 public:
  template <class T>
  bool Read(std::string_view json, T& out) {
    std::string error;
    doc_ = DataDocument::Parse(json, "test.json", error);
    EXPECT_NE(doc_, nullptr) << error;
    return doc_ && FieldCodec<T>::Read(doc_->Root(), out, *this);
  }
  void Error(const DataNode& where, std::string_view message) override {
    errors.push_back(where.Where() + ": " + std::string(message));
  }
  void ResolveLater(const DataNode&, std::string, std::function<bool(Object*)>) override {}
  Object* LoadAsset(const DataNode&, const std::string&, const std::type_info&) override { return nullptr; }
  std::vector<std::string> errors;

 private:
  std::shared_ptr<DataDocument> doc_;
};

}  // namespace

TEST(AnimationCurve, HermiteSegmentsFollowTheTangents) {
  // With slopes of zero at both ends the segment is the smooth step 3s^2 - 2s^3.
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 10);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 10 * (3 * 0.0625f - 2 * 0.015625f));
  EXPECT_FLOAT_EQ(ease.Evaluate(1), 5);
  // Matching slopes make it a straight line.
  AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3);
  EXPECT_FLOAT_EQ(line.Evaluate(2.75f), 5.5f);
  // A steep leaving slope overshoots the end value before arriving at it.
  AnimationCurve overshoot({{0, 0, 0, 4}, {1, 1, 0, 0}});
  EXPECT_GT(overshoot.Evaluate(0.6f), 1.0f);
  EXPECT_FLOAT_EQ(overshoot.Evaluate(1), 1);
  // An infinite tangent makes a step that holds the first value up to the next key.
  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve step({{0, 3, 0, inf}, {1, 7, 0, 0}});
  EXPECT_FLOAT_EQ(step.Evaluate(0.999f), 3);
  EXPECT_FLOAT_EQ(step.Evaluate(1), 7);
  // No keys read 0, one key reads its value everywhere, and keys come in any order.
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
  EXPECT_EQ(AnimationCurve({{5, 4, 0, 0}}).Evaluate(-1), 4);
  EXPECT_FLOAT_EQ(AnimationCurve({{1, 10, 0, 0}, {0, 0, 0, 0}}).Evaluate(0.5f), 5);
}

TEST(AnimationCurve, WrapModesRepeatOrMirrorTheSpan) {
  struct Case {
    WrapMode mode;
    float time;
    float expected;
  };
  // Keys span 1..3 and rise from 0 to 2 in a straight line.
  const Case cases[] = {
      {WrapMode::Clamp, 0, 0},          {WrapMode::Clamp, 5, 2},          {WrapMode::Loop, 3.5f, 0.5f},
      {WrapMode::Loop, 0.5f, 1.5f},     {WrapMode::Loop, 7.25f, 0.25f},   {WrapMode::PingPong, 3.5f, 1.5f},
      {WrapMode::PingPong, 5.5f, 0.5f}, {WrapMode::PingPong, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2);
    curve.preWrapMode = curve.postWrapMode = c.mode;
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << "mode " << static_cast<int>(c.mode) << " at " << c.time;
  }
}

TEST(AnimationCurve, KeysAreAddedInOrderAndRemovedByIndex) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(2, 20), 0);
  EXPECT_EQ(curve.AddKey(1, 10), 0);
  EXPECT_EQ(curve.AddKey(3, 30), 2);
  EXPECT_EQ(curve.AddKey(2, 99), -1);  // a key already sits there
  curve.RemoveKey(1);
  EXPECT_EQ(curve.length(), 2);
  EXPECT_EQ(curve.keys()[1].value, 30);
  EXPECT_THROW(curve.RemoveKey(5), IndexOutOfRangeError);
}

TEST(AnimationCurve, AMovedKeyTakesItsNewPlaceInTimeOrder) {
  AnimationCurve curve({{0, 0, 1, 1}, {1, 10, 2, 2}, {2, 20, 3, 3}});
  // The last key moved to the front keeps its value and tangents.
  EXPECT_EQ(curve.MoveKey(2, Keyframe{-1, 20, 3, 3}), 0);
  EXPECT_EQ(curve.keys()[0].time, -1);
  EXPECT_EQ(curve.keys()[0].outTangent, 3);
  EXPECT_EQ(curve.keys()[2].time, 1);
  // Onto a time that another key holds, a key stays at its own time but takes the rest.
  EXPECT_EQ(curve.MoveKey(2, Keyframe{0, 99, 0, 0}), 2);
  EXPECT_EQ(curve.keys()[2].time, 1);
  EXPECT_EQ(curve.keys()[2].value, 99);
  EXPECT_EQ(curve.length(), 3);
  EXPECT_THROW(curve.MoveKey(3, Keyframe{}), IndexOutOfRangeError);
  EXPECT_THROW(curve.MoveKey(-1, Keyframe{}), IndexOutOfRangeError);
}

TEST(AnimationCurve, DataGivesKeysTheirTangents) {
  DataReader reader;
  AnimationCurve linear;
  ASSERT_TRUE(reader.Read(R"([[0, 0], [1, 2], [3, 2]])", linear));
  EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1);  // a straight line between keys
  EXPECT_FLOAT_EQ(linear.Evaluate(2), 2);

  AnimationCurve steps;
  ASSERT_TRUE(
      reader.Read(R"({"keys": [[0, 1], [0.5, 2], [1, 3]], "tangents": "constant", "wrapMode": "loop"})", steps));
  EXPECT_EQ(steps.Evaluate(0.49f), 1);
  EXPECT_EQ(steps.Evaluate(0.75f), 2);
  EXPECT_EQ(steps.Evaluate(1.25f), 1);  // looped round

  AnimationCurve explicitTangents;
  ASSERT_TRUE(reader.Read(R"([[0, 0, 0, 0], {"time": 1, "value": 1, "inTangent": 0}])", explicitTangents));
  EXPECT_FLOAT_EQ(explicitTangents.Evaluate(0.5f), 0.5f);  // eased: the smooth step's midpoint
  EXPECT_LT(explicitTangents.Evaluate(0.25f), 0.25f);
  EXPECT_TRUE(reader.errors.empty());

  AnimationCurve bad;
  EXPECT_TRUE(reader.Read(R"({"keys": [[0], [1, 1]], "tangent": "flat"})", bad));
  EXPECT_EQ(reader.errors.size(), 2u) << "a malformed key and an unknown option";
  EXPECT_EQ(bad.length(), 1);
}

TEST(Gradient, BlendsAndHoldsColourAndAlphaKeysApart) {
  Gradient g({{Color::red(), 0}, {Color::blue(), 1}}, {{1, 0}, {0, 0.5f}});
  EXPECT_EQ(g.Evaluate(0.25f), Color(0.75f, 0, 0.25f, 0.5f));
  EXPECT_EQ(g.Evaluate(0.75f), Color(0.25f, 0, 0.75f, 0));  // alpha holds after its last key
  EXPECT_EQ(g.Evaluate(-3), Color(1, 0, 0, 1));             // times are clamped to 0..1

  g.mode = GradientMode::Fixed;  // each key holds from the key before it up to its own time
  EXPECT_EQ(g.Evaluate(0), Color(1, 0, 0, 1));
  EXPECT_EQ(g.Evaluate(0.25f), Color(0, 0, 1, 0));
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white());

  DataReader reader;
  Gradient read;
  ASSERT_TRUE(reader.Read(R"({"colorKeys": [[0, "#ff0000"], {"time": 1, "color": [0, 1, 0]}],
                             "alphaKeys": [[0, 0], [1, 1]], "mode": "blend"})",
                          read));
  EXPECT_EQ(read.Evaluate(0.5f), Color(0.5f, 0.5f, 0, 0.5f));
  ASSERT_TRUE(reader.Read(R"("#00000080")", read));
  EXPECT_NEAR(read.Evaluate(0.9f).a, 128 / 255.0f, 1e-6f);
  EXPECT_TRUE(reader.errors.empty());
}

TEST(MinMaxCurve, PicksBetweenItsEndsByTheFactorGiven) {
  EXPECT_EQ(MinMaxCurve(3).Evaluate(0.7f, 0.9f), 3);
  EXPECT_EQ(MinMaxCurve(2, 6).Evaluate(0.7f, 0.25f), 3);
  EXPECT_EQ(MinMaxCurve(2, AnimationCurve::Linear(0, 0, 1, 1)).Evaluate(0.25f), 0.5f);
  MinMaxCurve band(10, AnimationCurve::Constant(0, 1, 0), AnimationCurve::Linear(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(band.Evaluate(0.5f, 0.5f), 2.5f);
  EXPECT_FLOAT_EQ(band.Max(), 10);

  DataReader reader;
  MinMaxCurve read;
  ASSERT_TRUE(reader.Read("[1, 3]", read));
  EXPECT_EQ(read.mode, MinMaxCurveMode::TwoConstants);
  EXPECT_EQ(read.Evaluate(0, 0.5f), 2);
  ASSERT_TRUE(reader.Read(R"({"curve": [[0, 1], [1, 0]], "multiplier": 4})", read));
  EXPECT_EQ(read.mode, MinMaxCurveMode::Curve);
  EXPECT_FLOAT_EQ(read.Evaluate(0.25f), 3);
  ASSERT_TRUE(reader.Read(R"({"curveMin": [[0, 0]], "curveMax": [[0, 2]]})", read));
  EXPECT_FLOAT_EQ(read.Evaluate(0.5f, 0.75f), 1.5f);

  MinMaxGradient colours(Color::black(), Color::white());
  EXPECT_EQ(colours.Evaluate(0, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  MinMaxGradient readColours;
  ASSERT_TRUE(reader.Read(R"({"gradient": {"colorKeys": [[0, "#000000"], [1, "#ffffff"]]}})", readColours));
  EXPECT_EQ(readColours.Evaluate(0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_TRUE(reader.errors.empty());
}
