#pragma once
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_backend.h"

namespace fallwise::testing {

/// Starts every test from fresh input and leaves none behind. Frame() is the frame loop's call.
class InputTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.1f;

  void SetUp() override { engine::InputBackend::Reset(); }
  void TearDown() override { engine::InputBackend::Reset(); }
  static void Frame(float deltaTime = kFrame) { engine::InputBackend::BeginFrame(deltaTime); }
};

}  // namespace fallwise::testing
