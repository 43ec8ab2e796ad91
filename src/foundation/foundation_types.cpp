#include "foundation/foundation_types.h"

#include "engine/core/type_info.h"
#include "foundation/data/marker_behaviours.h"
#include "foundation/localisation/localized_text_root.h"
#include "foundation/progress/game_manager.h"
#include "foundation/tuning/remote_tuning.h"

namespace foundation {

void RegisterFoundationTypes() {
  engine::RegisterTypes<GameManager, RemoteTuning, LocalizedTextRoot, EmptyMarkerBehaviour, EmptyBehaviour>();
}

}  // namespace foundation
