/*
 * Hands the foundation's component classes to the engine's type registration, in two batches made
 * by a single call.
 */
#include "foundation/foundation_types.h"

#include "engine/core/type_info.h"
#include "foundation/assets/theme_content_catalog.h"
#include "foundation/audio/music_player.h"
#include "foundation/audio/random_clip_player.h"
#include "foundation/data/marker_behaviours.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/flow/loading_overlay.h"
#include "foundation/localisation/localized_text_root.h"
#include "foundation/progress/game_manager.h"
#include "foundation/tuning/remote_tuning.h"
#include "foundation/tweens/transform_tweens.h"
#include "foundation/tweens/value_tween.h"

namespace foundation {

void RegisterFoundationTypes() {
  // The template arguments are the whole registration: a new component needs its header included
  // above and its name in one of these two lists.
  engine::RegisterTypes<GameManager, RemoteTuning, LocalizedTextRoot, EmptyMarkerBehaviour, EmptyBehaviour>();
  engine::RegisterTypes<GameEventBus, LoadingOverlay, ThemeContentCatalog, MusicPlayer, RandomClipPlayer, ValueTween,
                        TweenPosition, TweenLocalPosition, TweenRotation, TweenLocalScale>();
}

}  // namespace foundation
