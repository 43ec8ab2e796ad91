/*
 * Gathers the crate's position, the follower's progress and the view's angles into one line of
 * text, after the frame's updates.
 */
#include "samples/showcase/yard_readout.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/text.h"

namespace samples {

void YardReadout::Describe(engine::TypeInfo<YardReadout>& type) {
  type.Field("crate", &YardReadout::crate)
      .Field("follower", &YardReadout::follower)
      .Field("view", &YardReadout::view)
      .Field("label", &YardReadout::label);
}

void YardReadout::LateUpdate() {
  const engine::Vector3 at = crate->position();
  const float length = follower->route->LoopLength();
  // Progress isn't wrapped, so 95 on a loop of 40 is 2 full laps, shown as lap 3. The length is 0
  // until the route is first sampled.
  const int laps = length > 0 ? static_cast<int>(std::floor(follower->distanceReached / length)) : 0;
  const engine::Vector3 turn = view->shownAngles;
  // Whole units and degrees, with no "-0" for a value just below zero.
  auto whole = [](float v) { return static_cast<int>(std::lround(v)); };
  // The sign becomes a word: -12.6 for turn.x reads "13° down".
  label->SetText(fmt::format("Crate at ({}, {}) · follower lap {} · view {}° {}, {}° {}", whole(at.x), whole(at.z),
                             laps + 1, std::abs(whole(turn.x)), turn.x < 0 ? "down" : "up", std::abs(whole(turn.y)),
                             turn.y < 0 ? "left" : "right"));
}

}  // namespace samples
