#include "samples/utilities/frame_rate_label.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace samples {

void FrameRateLabel::Describe(engine::TypeInfo<FrameRateLabel>&) {}

void FrameRateLabel::Start() {
  periodEnd = engine::Time::realtimeSinceStartup() + kPeriod;
  text = GetComponent<engine::ui::Text>();
}

void FrameRateLabel::Update() {
  ++frameCount;
  const float now = engine::Time::realtimeSinceStartup();
  if (now <= periodEnd) return;
  currentFps = static_cast<int>(static_cast<float>(frameCount) * 2);
  frameCount = 0;
  periodEnd += kPeriod;
  // After a stall a new period starts now, instead of a run of short periods that read almost nothing.
  if (periodEnd < now) periodEnd = now + kPeriod;
  text->SetText(fmt::format("{} FPS", currentFps));
}

}  // namespace samples
