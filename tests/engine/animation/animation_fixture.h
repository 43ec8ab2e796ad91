#pragma once
// Test support for animation: an empty world with every engine type registered, a content folder of the test's
// own, and frames of exact binary lengths so that times add up without rounding.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/assets/asset_fixture.h"
#include "engine/assets/content.h"
#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "support/log_guard.h"

namespace fallwise::testing {

class AnimationTest : public ::testing::Test {
 protected:
  /// An eighth of a second: eight frames make exactly one second.
  static constexpr double kFrame = 0.125;

  void SetUp() override {
    engine::RegisterEngineTypes();
    engine::World::Get().Reset();
    engine::Content::SetRoot(content.root());
    scene = &engine::World::Get().CreateScene("Test", 0);
    engine::World::Get().SetActiveScene(*scene);
  }
  void TearDown() override {
    engine::World::Get().Reset();
    engine::Time::SetTimeScale(1);
    engine::Content::SetRoot(FixtureContent());
  }
  void Frames(int frames, double seconds = kFrame) {
    for (int i = 0; i < frames; ++i) engine::World::Get().Step(seconds);
  }
  /// A clip owned by the test, as the asset system would own a loaded one.
  engine::AnimationClip& NewClip(const std::string& name, float length, bool loop) {
    clips.push_back(std::make_unique<engine::AnimationClip>());
    engine::AnimationClip& clip = *clips.back();
    clip.SetName(name);
    clip.SetLength(length);
    clip.loop = loop;
    return clip;
  }
  /// A controller of one layer whose states play the clips given (by name), the first being the default.
  engine::AnimatorController& NewController(const std::vector<std::pair<std::string, engine::AnimationClip*>>& states) {
    controllers.push_back(std::make_unique<engine::AnimatorController>());
    engine::AnimatorController& c = *controllers.back();
    engine::AnimatorLayer layer;
    layer.name = "Base";
    for (const auto& [name, clip] : states) {
      engine::AnimatorState s;
      s.name = name;
      s.nameHash = engine::StringToHash(name);
      s.clip = clip;
      layer.states.push_back(s);
    }
    c.layers.push_back(layer);
    return c;
  }
  static engine::AnimatorParameter Parameter(std::string name, engine::AnimatorParameterType type) {
    engine::AnimatorParameter p;
    p.name = std::move(name);
    p.nameHash = engine::StringToHash(p.name);
    p.type = type;
    return p;
  }

  TempContent content;
  engine::Scene* scene = nullptr;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips;
  std::vector<std::unique_ptr<engine::AnimatorController>> controllers;
};

}  // namespace fallwise::testing
