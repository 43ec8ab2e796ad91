#include "samples/showcase/steered_dot.h"

#include <fmt/format.h>

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace samples {

void SteeredDot::Describe(engine::TypeInfo<SteeredDot>& type) {
  type.Field("speed", &SteeredDot::speed)
      .Field("xAxisName", &SteeredDot::xAxisName)
      .Field("yAxisName", &SteeredDot::yAxisName)
      .Field("readout", &SteeredDot::readout);
}

void SteeredDot::Update() {
  // An empty name is an axis the dot does not move along.
  const float x = xAxisName.empty() ? 0 : VirtualInputManager::GetAxis(xAxisName);
  const float y = yAxisName.empty() ? 0 : VirtualInputManager::GetAxis(yAxisName);
  if (readout) {
    std::string text = fmt::format("{} {:+.2f}", xAxisName, x);
    if (!yAxisName.empty()) text += fmt::format(", {} {:+.2f}", yAxisName, y);
    readout->SetText(std::move(text));
  }
  auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform());
  auto* area = rect ? dynamic_cast<engine::ui::RectTransform*>(rect->parent()) : nullptr;
  if (!area) return;
  // The dot stays wholly inside its parent, which has its pivot at the centre.
  const engine::Vector2 room = (area->rect().size() - rect->rect().size()) * 0.5f;
  engine::Vector2 at = rect->anchoredPosition() + engine::Vector2(x, y) * (speed * engine::Time::deltaTime());
  at.x = engine::Mathf::Clamp(at.x, -room.x, room.x);
  at.y = engine::Mathf::Clamp(at.y, -room.y, room.y);
  rect->SetAnchoredPosition(at);
}

}  // namespace samples
