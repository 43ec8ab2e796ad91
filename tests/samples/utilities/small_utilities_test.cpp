// The small utilities on the engine's clock and UI: the frame-rate label's periods, the constant mover, the
// platform switch, the click mask's alpha test and the one-at-a-time menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/material.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/ui/gui_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "samples/utilities/activator_menu.h"
#include "samples/utilities/alpha_click_mask.h"
#include "samples/utilities/auto_move_rotate.h"
#include "samples/utilities/frame_rate_label.h"
#include "samples/utilities/platform_content_switch.h"
#include "samples/utilities/platform_shader_swap.h"
#include "support/log_guard.h"

namespace samples {
namespace {

using engine::GameObject;

// Runs small sample components on the UI fixture, one or more objects per test. A test builds its
// objects, attaches the component and fills in its public fields before the first call to Frames,
// since that is when the component picks them up. Frames takes a count and, optionally, the length
// of each frame in seconds, so expected values follow from simple arithmetic on elapsed time.
// After that the tests read public state, or call the component directly for the menu and the
// click mask.
class SmallUtilitiesTest : public fallwise::testing::UITest {};

TEST_F(SmallUtilitiesTest, TheFrameRateLabelShowsTwiceAPeriodsFramesAndStartsAfreshAfterAStall) {
  auto& rt = Box("Fps", engine::Rect(0, 0, 300, 80));
  auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
  auto& label = rt.gameObject().AddComponent<FrameRateLabel>();
  Frames(40, 1.0 / 60);
  // Half a second holds 30 or so frames: a period ends on the first frame past it.
  EXPECT_GE(label.currentFps, 60);
  // Forty frames last 0.67 s, enough for one period to end. Its 30 to 32 frames are doubled, which
  // gives 60 to 64.
  EXPECT_LE(label.currentFps, 64);
  EXPECT_EQ(text.text(), std::to_string(label.currentFps) + " FPS");
  Frames(1, 2.0);  // a stall of two seconds
  const std::string afterStall = text.text();
  // The next period is a whole half second from now, not one of the four already gone by, each of one frame.
  Frames(1, 1.0 / 30);
  EXPECT_EQ(text.text(), afterStall);
  // A leftover period holding a single frame would show 1 × 2, hence this text.
  EXPECT_NE(text.text(), "2 FPS");
  // With the frame above this makes 16 frames of 1/30 s, or 0.53 s, just past the end of the new
  // period.
  Frames(15, 1.0 / 30);
  EXPECT_GE(label.currentFps, 30);
  EXPECT_LE(label.currentFps, 34);
  // The figure is a doubled frame count, so it can't be odd.
  EXPECT_EQ(label.currentFps % 2, 0);
}

TEST_F(SmallUtilitiesTest, TheMoverKeepsGoingInRealTimeWhilePausedOnlyWhenAsked) {
  for (bool real : {false, true}) {
    GameObject& box = GameObject::Create("Box");
    auto& mover = box.AddComponent<AutoMoveRotate>();
    mover.moveUnitsPerSecond.value = {2, 0, 0};
    // The move is in world space because the box also turns 90 degrees: along an axis that turned
    // with it, the path would bend and x would not gain the full 2.
    mover.moveUnitsPerSecond.space = AutoMoveRotate::VectorInSpace::Space::World;
    mover.rotateDegreesPerSecond.value = {0, 0, 90};
    mover.ignoreTimescale = real;
    // This frame runs at normal speed, and the baselines are read after it, so its motion stays
    // out of the differences.
    Frames(1);
    engine::Time::SetTimeScale(0);
    const engine::Vector3 before = box.transform().position();
    const float turned = box.transform().eulerAngles().z;
    // Ten frames of 0.1 s make one real second with scaled time at a standstill. Real time
    // therefore gives 2 units and 90 degrees, scaled time gives nothing.
    Frames(10, 0.1);
    // The time scale is global, so it goes back to 1 before the next pass runs its first frame.
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(box.transform().position().x - before.x, real ? 2.0f : 0.0f, 1e-4f) << real;
    EXPECT_NEAR(box.transform().eulerAngles().z - turned, real ? 90.0f : 0.0f, 1e-3f) << real;
    engine::DestroyImmediate(&box);
  }
}

TEST_F(SmallUtilitiesTest, TheContentSwitchTurnsEverythingOnForGroupOneAndOffOtherwise) {
  // Both 0 and 7 must switch off: any group but 1 counts as other, not just zero.
  for (int group : {1, 0, 7}) {
    GameObject& host = GameObject::Create("Host");
    GameObject& child = GameObject::Create("Child");
    child.transform().SetParent(&host.transform());
    GameObject& listed = GameObject::Create("Listed");
    // The listed object and behaviour start in the opposite of the expected state, so the checks
    // pass only if the switch acts on them.
    listed.SetActive(group != 1);
    auto& behaviour = listed.AddComponent<engine::ui::GuiText>();
    behaviour.SetEnabled(group != 1);
    auto& content = host.AddComponent<PlatformContentSwitch>();
    content.platformGroup = group;
    // The null entry must be skipped without stopping the rest. The listed object is not a child
    // of the host, so it is reached only through these lists, while the child is reached only
    // through includeChildren.
    content.contentObjects = {&listed, nullptr};
    content.contentBehaviours = {&behaviour};
    content.includeChildren = true;
    Frames(1);
    EXPECT_EQ(listed.activeSelf(), group == 1);
    EXPECT_EQ(child.activeSelf(), group == 1);
    EXPECT_EQ(behaviour.enabled(), group == 1);
  }
}

TEST_F(SmallUtilitiesTest, TheClickMaskLetsRaysThroughOnlyWhereTheSpriteIsOpaque) {
  // Left half clear, right half opaque.
  engine::Image pixels(4, 4, engine::Color32(255, 255, 255, 0));
  for (int y = 0; y < 4; ++y)
    for (int x = 2; x < 4; ++x) pixels.SetPixel(x, y, engine::Color32(255, 255, 255, 255));
  auto texture =
      std::make_shared<engine::Texture2D>(pixels, engine::TextureSettings{.linear = false, .keepPixels = true});
  auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4));
  auto& rt = Box("Shape", engine::Rect(100, 100, 400, 400));
  auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
  // The image gets a bare pointer, so the local sprite has to outlive the checks below.
  image.SetSprite(sprite.get());
  auto& mask = rt.gameObject().AddComponent<AlphaClickMask>();
  Frames(1);
  // The 4 pixels span 400 units from x = 100, so each covers 100: x = 150 falls in clear column 0,
  // and x = 450 in opaque column 3.
  EXPECT_FALSE(mask.IsRaycastLocationValid({150, 300}, nullptr));
  EXPECT_TRUE(mask.IsRaycastLocationValid({450, 300}, nullptr));
}

TEST_F(SmallUtilitiesTest, TheMenuShowsOneObjectAtATimeAndWrapsAround) {
  GameObject& host = GameObject::Create("Menu");
  auto& label = host.AddComponent<engine::ui::GuiText>();
  GameObject& a = GameObject::Create("Apple");
  GameObject& b = GameObject::Create("Bread");
  GameObject& c = GameObject::Create("Cheese");
  auto& menu = host.AddComponent<ActivatorMenu>();
  menu.label = &label;
  menu.objects = {&a, &b, &c};
  Frames(1);
  EXPECT_EQ(label.text, "Apple");
  EXPECT_TRUE(b.activeSelf());  // left as the scene has it until the first change
  menu.ShowNext();
  EXPECT_EQ(label.text, "Bread");
  EXPECT_FALSE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
  // From index 1, two steps go to 2 and then wrap to 0.
  menu.ShowNext();
  menu.ShowNext();
  EXPECT_EQ(menu.currentIndex, 0);
  EXPECT_EQ(label.text, "Apple");
  EXPECT_TRUE(a.activeSelf());
  EXPECT_FALSE(c.activeSelf());
  // Emptying the list leaves no index to move to, and the menu reports that as an index error.
  menu.objects.clear();
  EXPECT_THROW(menu.ShowNext(), engine::IndexOutOfRangeError);
}

TEST_F(SmallUtilitiesTest, TheShaderSwapClonesEachMatchingMaterialOnceForAllItsRenderers) {
  auto plain = engine::Shader::Create("Plain for the swap", "void main() {}", "void main() {}");
  auto mobile = engine::Shader::Create("Mobile for the swap", "void main() {}", "void main() {}");
  // The replacement list refers to shaders by name, so both are registered before the swap runs.
  engine::Shader::Register(plain);
  engine::Shader::Register(mobile);
  auto shared = std::make_shared<engine::Material>(plain);
  auto other = std::make_shared<engine::Material>();  // the sprite shader: not listed
  std::vector<engine::SpriteRenderer*> renderers;
  for (const auto& material : {shared, shared, other}) {
    auto& renderer = GameObject::Create("Piece").AddComponent<engine::SpriteRenderer>();
    // Renderers are given bare pointers; the shared pointers in this test keep the original
    // materials alive.
    renderer.material = material.get();
    renderers.push_back(&renderer);
  }
  auto& swap = GameObject::Create("Swap").AddComponent<PlatformShaderSwap>();
  // No renderer here uses a shader called "Nowhere", so the second entry must add no clone.
  swap.replacementList.items = {{"Plain for the swap", "Mobile for the swap"}, {"Nowhere", "Mobile for the swap"}};
  Frames(1);
  // Two renderers share one material, so they must share one clone as well. The assertion stops
  // the test before clones[0] is read from an empty list.
  ASSERT_EQ(swap.clones.size(), 1u);
  EXPECT_EQ(renderers[0]->material.Get(), swap.clones[0].get());
  EXPECT_EQ(renderers[1]->material.Get(), swap.clones[0].get());
  EXPECT_EQ(renderers[2]->material.Get(), other.get());
  EXPECT_EQ(swap.clones[0]->shader, mobile);
  EXPECT_EQ(shared->shader, plain);  // the original is left as it was
}

}  // namespace
}  // namespace samples
