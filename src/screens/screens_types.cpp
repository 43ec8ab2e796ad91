/*
 * Hands the screens' component classes to the engine's type registry, in ten batches grouped by
 * the part of the game they belong to. It is one function without arguments, result or state of
 * its own, and its batches do not refer to each other, so their order only helps the reader. Each
 * class is passed as a template argument, which is why the long include list mirrors the batches:
 * several headers, such as the chapter select screen's, only forward-declare the panels they work
 * with. Including a header registers nothing, so a class becomes known here only by being named in
 * a batch.
 */
#include "screens/screens_types.h"

#include "engine/core/type_info.h"
#include "screens/ambient/background_color_cycler.h"
#include "screens/ambient/floating_bob.h"
#include "screens/ambient/light_pulse.h"
#include "screens/ambient/screen_fader.h"
#include "screens/common/grid_layout_builder.h"
#include "screens/common/level_moves_label.h"
#include "screens/common/ui_hint_label.h"
#include "screens/dialogs/animated_popup.h"
#include "screens/dialogs/back_key_dialog.h"
#include "screens/dialogs/delayed_button_reveal.h"
#include "screens/feedback/collect_particles.h"
#include "screens/feedback/gravity_shift_particles.h"
#include "screens/feedback/player_dust_effect.h"
#include "screens/feedback/touch_trail_spawner.h"
#include "screens/gameplay/camera_director.h"
#include "screens/gameplay/gravity_hint_arrows.h"
#include "screens/gameplay/intro_overlay_panel.h"
#include "screens/gameplay/level_info_panel.h"
#include "screens/gameplay/touch_marker.h"
#include "screens/hud/game_hud.h"
#include "screens/hud/hud_star_meter.h"
#include "screens/hud/level_complete_panel.h"
#include "screens/hud/stat_counting_panel.h"
#include "screens/options/option_list_binder.h"
#include "screens/options/options_menu.h"
#include "screens/pages/level_card_button.h"
#include "screens/pages/level_card_carousel.h"
#include "screens/pages/level_card_view.h"
#include "screens/pages/menu_pages_screen.h"
#include "screens/pages/mode_toggle_button.h"
#include "screens/pages/save_driven_panel.h"
#include "screens/pages/tutorial_panel.h"
#include "screens/pages/world_card_panel.h"
#include "screens/results/level_result_panel.h"
#include "screens/selection/chapter_select_screen.h"
#include "screens/selection/level_connector_line.h"
#include "screens/selection/level_grid_panel.h"
#include "screens/selection/level_list_panel.h"
#include "screens/selection/level_panel_controller.h"
#include "screens/selection/level_panel_header.h"
#include "screens/selection/open_screen_button.h"
#include "screens/selection/page_indicator_dots.h"
#include "screens/selection/rect_viewport_mapper.h"
#include "screens/selection/select_button.h"
#include "screens/selection/theme_color_applier.h"
#include "screens/selection/variant_toggle_button.h"
#include "screens/selection/world_button.h"
#include "screens/selection/world_list_pager.h"
#include "screens/selection/world_list_popup.h"
#include "screens/selection/world_list_screen.h"
#include "screens/title/animated_panel.h"
#include "screens/title/level_bubble_button.h"
#include "screens/title/level_bubble_layout.h"
#include "screens/title/menu_screen_root.h"
#include "screens/title/quit_confirm_dialog.h"
#include "screens/title/themed_background.h"
#include "screens/title/title_screen.h"

namespace screens {

// To add a component, include its header above and name it in the batch of its area; to remove
// one, take out both. Each class stands in one batch only, so look for an existing entry before
// adding another. The names that a scene can bind to come from the classes themselves:
// ChapterSelectScreen, for instance, lists its fields and methods in its own Describe, so a new
// field there needs no change here, while a new class does. Classes that serve several areas are
// listed once, as LevelResultPanel is, although it appears both after a level and in the
// selection.
void RegisterScreensTypes() {
  // The gameplay scene's camera, feedback and panels.
  engine::RegisterTypes<CameraDirector, GravityHintArrows, TouchMarker, IntroOverlayPanel, LevelInfoPanel>();
  // The HUD and its panels, the in-game dialogs and the options screen.
  engine::RegisterTypes<GameHud, HudStarMeter, LevelCompletePanel, StatCountingPanel, BackKeyDialog, AnimatedPopup,
                        DelayedButtonReveal, OptionsMenu, OptionListBinder>();
  // The world and level selection.
  engine::RegisterTypes<ChapterSelectScreen, LevelGridPanel, LevelPanelController, LevelConnectorLine,
                        RectViewportMapper, PageIndicatorDots, LevelListPanel, LevelPanelHeader, ThemeColorApplier,
                        VariantToggleButton>();
  // The selection's world list, world pager and world-list popup.
  engine::RegisterTypes<WorldListScreen, WorldButton, WorldListPager, WorldListPopup, OpenScreenButton, SelectButton>();
  // The title menu.
  engine::RegisterTypes<TitleScreen, AnimatedPanel, MenuScreenRoot, QuitConfirmDialog, LevelBubbleLayout,
                        LevelBubbleButton, ThemedBackground>();
  // The result of a level, after it and in the selection's level panel.
  engine::RegisterTypes<LevelResultPanel>();
  // Particles and trails of the gameplay scene.
  engine::RegisterTypes<GravityShiftParticles, PlayerDustEffect, CollectParticles, TouchTrailSpawner>();
  // Decorative effects that scenes may place.
  engine::RegisterTypes<BackgroundColorCycler, LightPulse, FloatingBob, ScreenFader>();
  // The paged menu and its cards, and the selection screen's one-time notices.
  engine::RegisterTypes<MenuPagesScreen, SaveDrivenPanel, ModeToggleButton, LevelCardCarousel, LevelCardView,
                        WorldCardPanel, LevelCardButton, TutorialPanel>();
  // Labels that scenes may place.
  engine::RegisterTypes<LevelMovesLabel, UiHintLabel, GridLayoutBuilder>();
}

}  // namespace screens
