#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace fallwise::testing {

/// Every test starts from an empty world with one live scene and a fresh clock.
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Get().Reset();
    scene = &engine::World::Get().CreateScene("Test", 0);
    engine::World::Get().SetActiveScene(*scene);
  }
  void TearDown() override { engine::World::Get().Reset(); }
  /// Runs `frames` frames of 1/60 s each.
  void Frames(int frames, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < frames; ++i) engine::World::Get().Step(seconds);
  }
  engine::Scene* scene = nullptr;
};

/// A shared record of which messages ran, in order.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

}  // namespace fallwise::testing
