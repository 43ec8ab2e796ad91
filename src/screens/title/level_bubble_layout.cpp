/*
 * Builds a ring of bubbles, flies it from `centre` to points around the centre button and hands it
 * over to clicks. Start computes scales and positions, then makes the bubbles; Update advances
 * `elapsed`, moves them, refreshes side, mode and label, and starts the icon loads once. When
 * `elapsed` has passed `duration`, the bubbles are wired and Update goes idle, which leaves the
 * rects to Collapse. The buttons, start positions and target positions share one index per bubble.
 */
#include "screens/title/level_bubble_layout.h"

#include <string>

#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/localisation/localized_text_root.h"
#include "screens/title/menu_math_and_lookups.h"
#include "screens/title/title_names.h"

namespace screens {

using engine::Vector2;
using engine::Vector3;
using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
/// The ring's extra radius beyond the centre button, as a share of the screen's width.
constexpr float kRingMargin = 0.0625f;
/// The centre's scale that bubbles grow to full size at.
constexpr float kCentreScalePerBubble = 5.0f;
constexpr std::string_view kBubbleName = "Bubble";

void PlaceAt(engine::Ref<LevelBubbleButton> bubble, Vector2 point) {
  engine::Ref<engine::ui::RectTransform> rect = bubble->GetComponent<engine::ui::RectTransform>();
  rect->SetAnchoredPosition(point);
  rect->SetOffsetMin(point);
  rect->SetOffsetMax(point);
}
}  // namespace

void LevelBubbleLayout::Describe(engine::TypeInfo<LevelBubbleLayout>& type) {
  type.Field("count", &LevelBubbleLayout::count)
      .Field("buttonPrefab", &LevelBubbleLayout::buttonPrefab)
      .Field("centreObject", &LevelBubbleLayout::centreObject)
      .Field("centre", &LevelBubbleLayout::centre)
      .Field("duration", &LevelBubbleLayout::duration)
      .Method("Collapse", &LevelBubbleLayout::Collapse);
}

void LevelBubbleLayout::OnEnable() {
  GameEventBus::StartListening(GameEvent::SceneLeaving, {this, &LevelBubbleLayout::ReleaseButtonArt});
}

void LevelBubbleLayout::OnDisable() {
  GameEventBus::StopListening(GameEvent::SceneLeaving, {this, &LevelBubbleLayout::ReleaseButtonArt});
}

// The order matters: the bubbles need startScale and the size of startPositions, and the recursive
// text pass starts at this transform, so they must already be parented to it.
void LevelBubbleLayout::Start() {
  InitScales();
  InitPositions();
  CreateButtons();
  engine::Ref<engine::ui::Canvas> canvas = GetComponentInParent<engine::ui::Canvas>();
  engine::Ref<foundation::LocalizedTextRoot> root = canvas->GetComponent<foundation::LocalizedTextRoot>();
  root->ApplyRecursive(transform());
}

void LevelBubbleLayout::InitScales() {
  startScale = {0.2f, 0.2f, 1};
  // A centre at scale 4 gives bubbles of 0.8; at 5 they reach 1.
  endScale = centreObject->transform().localScale() / kCentreScalePerBubble;
}

std::vector<Vector2> LevelBubbleLayout::RingPositions(int count, float centreWidth, float centreScaleX,
                                                      int screenWidth) {
  // Three bubbles stand at 90, 210 and 330 degrees, the first at the top; two lie right and left;
  // four take the diagonals from 45. A centre 200 wide at scale 1 on a screen 1920 wide gives a
  // radius of 200 + 120 = 320.
  const int startAngle = count % 2 == 1 ? 90 : count == 2 ? 0 : 45;
  const float radius = centreWidth * centreScaleX + static_cast<float>(screenWidth) * kRingMargin;
  return MenuMathAndLookups::PointsOnCircle(count, startAngle, radius, 0, 0);
}

void LevelBubbleLayout::InitPositions() {
  // A negative count makes an empty ring. The targets circle the origin whatever `centre` is, and
  // there may be one more of them than starts; the loops run over `buttons` and do not reach it.
  startPositions.assign(static_cast<size_t>(engine::Mathf::Max(count, 0)), centre);
  engine::Ref<engine::ui::RectTransform> rect = centreObject->GetComponent<engine::ui::RectTransform>();
  targetPositions =
      RingPositions(count, rect->rect().width, centreObject->transform().localScale().x, engine::Screen::width());
}

void LevelBubbleLayout::CreateButtons() {
  engine::Ref<engine::ui::RectTransform> prefabRect = buttonPrefab->GetComponent<engine::ui::RectTransform>();
  // This changes the shared prefab itself, so the copies made next start from a zero anchored
  // position.
  prefabRect->SetAnchoredPosition({0, 0});
  buttons.assign(startPositions.size(), nullptr);
  InstantiateButtons();
}

void LevelBubbleLayout::InstantiateButtons() {
  for (size_t i = 0; i < buttons.size(); ++i) {
    LevelBubbleButton& bubble = engine::Instantiate(*buttonPrefab, Vector3{0, 0, 0}, engine::Quaternion::identity());
    buttons[i] = &bubble;
    // Named by index, so that a bubble can be told from its siblings by path.
    bubble.gameObject().SetName(std::string(kBubbleName) + std::to_string(i));
    bubble.SetPosition(centre);
    bubble.SetScale(startScale);
    bubble.transform().SetParent(&transform(), false);
  }
}

void LevelBubbleLayout::Update() {
  // With duration 0.33 and frames of 0.1 s, the fourth frame brings elapsed to 0.4 and progress to
  // about 1.21, which ApplyProgress clamps to 1. The fifth wires the bubbles and still falls
  // through for a last placement; later frames return at once.
  if (elapsed > duration) {
    if (opened) return;
    opened = true;
    FinishOpening();
  }
  if (elapsed <= duration) {
    elapsed += engine::Time::deltaTime();
    progress = elapsed / duration;
  }
  ApplyProgress(progress);
  AssignBubbles();
  if (!artStarted) {
    artStarted = true;
    (void)LoadButtonArt();
  }
}

void LevelBubbleLayout::ApplyProgress(float t) {
  const float u = engine::Mathf::Clamp01(t);
  for (size_t i = 0; i < buttons.size(); ++i) {
    PlaceAt(buttons[i], Vector2::Lerp(startPositions.at(i), targetPositions.at(i), u));
    buttons[i]->transform().SetLocalScale(Vector3::Lerp(startScale, endScale, u));
  }
}

void LevelBubbleLayout::AssignBubbles() {
  const auto& labels = MenuMathAndLookups::BubbleLabels();
  for (size_t i = 0; i < buttons.size(); ++i) {
    engine::Ref<LevelBubbleButton> bubble = buttons[i];
    // Position is what the bubble last read from its rect, so the side follows the flight. Exactly
    // 0 counts as the lower half.
    bubble->upperHalf = bubble->Position().y > 0;
    bubble->showButton = true;
    bubble->SetMode(static_cast<int>(i));
    // The label table, like the icon table, covers indexes 0 to 3, and at() throws beyond them, so
    // count may not exceed 4.
    bubble->SetLabel(labels.at(static_cast<int>(i)));
  }
}

engine::Task<> LevelBubbleLayout::LoadButtonArt() {
  const auto& art = MenuMathAndLookups::BubbleArtIndex();
  for (size_t i = 0; i < buttons.size(); ++i) {
    const std::string key = std::string(title_names::kBubbleIconPrefix) + std::to_string(art.at(static_cast<int>(i)));
    engine::Ref<engine::Sprite> sprite = co_await foundation::AssetLoader::LoadAsync<engine::Sprite>(key);
    engine::Ref<LevelBubbleButton> bubble = buttons[i];
    // The bubble may be destroyed during the wait; nothing would then release its sprite later, so
    // it goes back at once.
    if (!bubble) {
      foundation::AssetLoader::Release(sprite);
      continue;
    }
    bubble->icon = sprite;
    bubble->iconImage->SetSprite(sprite.Get());
  }
}

void LevelBubbleLayout::FinishOpening() {
  for (engine::Ref<LevelBubbleButton>& bubble : buttons) bubble->WireClickHandlers();
  engine::Ref<engine::ui::Button> button = centreObject->GetComponent<engine::ui::Button>();
  button->SetInteractable(true);
}

void LevelBubbleLayout::Collapse(float t) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    PlaceAt(buttons[i], Vector2::Lerp(targetPositions.at(i), centre, t));
    buttons[i]->transform().SetLocalScale(Vector3::Lerp(endScale, startScale, t));
  }
}

void LevelBubbleLayout::ReleaseButtonArt() {
  for (engine::Ref<LevelBubbleButton>& bubble : buttons) {
    if (!bubble) continue;
    foundation::AssetLoader::Release(bubble->icon);
    // Cleared so that OnDestroy after SceneLeaving does not hand the same sprite back again.
    bubble->icon = nullptr;
  }
}

}  // namespace screens
