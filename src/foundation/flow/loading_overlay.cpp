/*
 * Keeps a single loading overlay alive across scenes and shows it in one of two ways.
 * ShowForOperation tracks a scene load, and Update hides the overlay once that load is done.
 * ShowUntilReleased sets held_, which makes Update leave the overlay alone until Release is
 * called.
 */
#include "foundation/flow/loading_overlay.h"

#include <fmt/format.h>

#include "engine/assets/scene_manager.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "foundation/localisation/localized_strings.h"
#include "foundation/progress/game_manager.h"

namespace foundation {

void LoadingOverlay::Awake() {
  // The first overlay to wake stays; a later scene's copy destroys its own object and leaves
  // instance_ as it was.
  if (instance_) {
    engine::Destroy(&gameObject());
    return;
  }
  instance_ = this;
  engine::DontDestroyOnLoad(gameObject());
  Hide();
}

void LoadingOverlay::Start() {
  engine::Transform* panel = transform().Find(kCaptionPanelPath);
  // Each lookup runs only if the one before it succeeded, so a missing panel, caption or text
  // component all end in the same logged error.
  engine::Transform* caption = panel ? panel->Find(kCaptionTextPath) : nullptr;
  auto* text = caption ? caption->GetComponent<engine::ui::Text>() : nullptr;
  if (!text) {
    engine::Debug::LogError(
        fmt::format("{}: the loading overlay needs a text at {}/{}", DebugPath(), kCaptionPanelPath, kCaptionTextPath));
    return;
  }
  text->SetText(LocalizedStrings::GetLoadingText());
  // Laid out at once: the overlay may be released before it is drawn, and a later load must find its glyphs.
  text->Prepare(text->text());
}

void LoadingOverlay::Update() {
  // Comes first, so a held overlay stays up even if a tracked operation is done.
  if (held_) return;
  if (tracking_ && operation_.isDone()) Hide();
}

void LoadingOverlay::ShowForOperation(engine::AsyncOperation operation, int buildIndex) {
  // When the title scene loads itself again the overlay is not switched on, though the operation
  // is still stored.
  const bool titleReloadsItself = buildIndex == GameManager::TitleSceneIndex() &&
                                  engine::SceneManager::GetActiveScene().buildIndex() == GameManager::TitleSceneIndex();
  if (!titleReloadsItself) gameObject().SetActive(true);
  operation_ = std::move(operation);
  tracking_ = true;
}

void LoadingOverlay::ShowUntilReleased() {
  gameObject().SetActive(true);
  // Drops an operation from an earlier call, as only Release is meant to end this showing.
  operation_ = {};
  held_ = true;
}

void LoadingOverlay::Release() {
  gameObject().SetActive(false);
  operation_ = {};
  held_ = false;
}

void LoadingOverlay::Hide() {
  gameObject().SetActive(false);
  operation_ = {};
  tracking_ = false;
}

}  // namespace foundation
