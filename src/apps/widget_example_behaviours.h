#pragma once
// The labels that the widget, button and combo-box examples use to show what their controls report.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "ui_controls/buttons/recharge_button.h"
#include "ui_controls/sliders/two_axis_slider.h"
#include "ui_controls/toggles/grouped_toggle_set.h"

namespace apps {

/// Shows the last value an event carried, between a prefix and a suffix; an index may stand for a name.
class ValueLabel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ValueLabel>& type);
  void ShowInt(int value);
  void ShowFloat(float value);
  void ShowText(std::string text);
  void ShowBool(bool value);
  /// Counts the calls: a click without a value.
  void Count();

  engine::Ref<engine::ui::Text> label;
  std::string prefix;
  std::string suffix;
  int decimals = 2;
  /// Names for indices 0, 1, ...; others show `none`.
  std::vector<std::string> names;
  std::string none = "none";
  std::string onText = "on";
  std::string offText = "off";

 private:
  void Show(const std::string& value);
  int count_ = 0;
};

/// Shows a two-axis slider's pair of values.
class PadLabel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<PadLabel>& type);
  void Start() override { Show(); }
  void Show();

  engine::Ref<engine::ui::Text> label;
  engine::Ref<ui_controls::TwoAxisSlider> slider;
  std::string prefix;
};

/// Shows which member of a toggle set is on.
class ChoiceLabel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ChoiceLabel>& type);
  void Start() override { Show(); }
  void Show();

  engine::Ref<engine::ui::Text> label;
  engine::Ref<ui_controls::GroupedToggleSet> set;
  std::string prefix;
};

/// Shows a recharge button's cooldown as it runs, and counts the presses it refused.
class CooldownLabel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<CooldownLabel>& type);
  void Update() override;
  void Refused();

  engine::Ref<engine::ui::Text> label;
  engine::Ref<ui_controls::RechargeButton> button;
  /// Its width shows the share of the cooldown left.
  engine::Ref<engine::ui::RectTransform> meter;
  float meterWidth = 300;

 private:
  int refused_ = 0;
};

/// Shows a press, how many frames it was held, and its release.
class HoldLabel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<HoldLabel>& type);
  void Pressed(int button);
  void Held(int button);
  void Released(int button);

  engine::Ref<engine::ui::Text> label;

 private:
  void Show(const char* what);
  int frames_ = 0;
};

/// Shows how far down a scroll view is.
class ScrollLabel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ScrollLabel>& type);
  void LateUpdate() override;

  engine::Ref<engine::ui::Text> label;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  std::string prefix;
};

/// Names the colour an image shows: white, yellow or green.
class TintLabel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<TintLabel>& type);
  void LateUpdate() override;

  engine::Ref<engine::ui::Text> label;
  engine::Ref<engine::ui::Graphic> swatch;
  std::string prefix;
};

/// Names the open sections of a list and how high each stands.
class SectionsLabel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<SectionsLabel>& type);
  void LateUpdate() override;

  engine::Ref<engine::ui::Text> label;
  std::vector<engine::Ref<engine::ui::Toggle>> sections;
};

}  // namespace apps
