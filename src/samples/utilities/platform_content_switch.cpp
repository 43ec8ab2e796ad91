/*
 * Switches content once at Start and again whenever it is asked to: platformGroup 1 turns it on,
 * and the default 0 turns it off.
 */
#include "samples/utilities/platform_content_switch.h"

#include "engine/core/transform.h"

namespace samples {

void PlatformContentSwitch::Describe(engine::TypeInfo<PlatformContentSwitch>& type) {
  type.Field("platformGroup", &PlatformContentSwitch::platformGroup)
      .Field("contentObjects", &PlatformContentSwitch::contentObjects)
      .Field("contentBehaviours", &PlatformContentSwitch::contentBehaviours)
      .Field("includeChildren", &PlatformContentSwitch::includeChildren)
      .Method("CheckEnableContent", &PlatformContentSwitch::CheckEnableContent)
      .Method("EnableContent", &PlatformContentSwitch::EnableContent);
}

void PlatformContentSwitch::EnableContent(bool enabled) {
  // Empty entries in this list are skipped.
  for (const auto& object : contentObjects)
    if (object) object->SetActive(enabled);
  // Reaches direct children only, and does not set this object itself.
  if (includeChildren)
    for (int i = 0; i < transform().childCount(); ++i) transform().GetChild(i).gameObject().SetActive(enabled);
  for (const auto& behaviour : contentBehaviours) behaviour->SetEnabled(enabled);
}

}  // namespace samples
