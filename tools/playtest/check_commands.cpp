/*
 * Registers the script commands that compare what the game shows with what a script expects. Each
 * handler first checks its arguments, then looks up the object, setting or mixer parameter, and
 * returns true on a match. On a mismatch it returns false and leaves the value it found in
 * `error`, so a failed line tells what was there. Nothing here changes the game or runs a frame:
 * the commands judge the state as the earlier script lines left it.
 */
#include "check_commands.h"

#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "engine/audio/audio_mixer.h"
#include "engine/core/game_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphic.h"
#include "ui_controls/sliders/two_axis_slider.h"

namespace playtest {

namespace {

/// How far a slider may stand from the value a script names (a drag lands on whole pixels).
constexpr double kSliderTolerance = 0.02;
// A script may round to one decimal: -6.02 dB passes for -6, while -6.1 does not.
constexpr double kDecibelTolerance = 0.05;

/// A number, or "-inf" for silence.
bool ExpectedNumber(const Player::Args& args, size_t index, double& out, std::string& error) {
  // The word is caught before NumberArg sees it, so the infinity does not depend on how that
  // parses text.
  if (index < args.size() && args[index] == "-inf") {
    out = -std::numeric_limits<double>::infinity();
    return true;
  }
  return NumberArg(args, index, out, error);
}

// An infinite target needs its own test, since subtracting two equal infinities gives NaN, which
// is within no tolerance. With -inf wanted, a level of -80 fails and only -inf itself passes.
bool Near(double shown, double wanted, double tolerance) {
  if (std::isinf(wanted)) return shown == wanted;
  return std::fabs(shown - wanted) <= tolerance;
}

/// The active object of that name, or null with the error said.
engine::GameObject* ActiveObject(const std::string& name, std::string& error) {
  engine::GameObject* target = FindNamed(name);
  if (!target) error = fmt::format("no active object is called '{}'", name);
  return target;
}

/// Six hexadecimal digits, with or without a leading '#'.
bool HexColour(std::string_view text, engine::Color32& out) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6) return false;
  uint8_t channels[3];
  for (size_t i = 0; i < 3; ++i) {
    // Both checks are needed: for "1g" from_chars reads the 1 and reports no error, and only `end`
    // shows that the second digit was not used. "ff8000" gives 255, 128, 0.
    auto [end, ec] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, channels[i], 16);
    if (ec != std::errc() || end != text.data() + 2 * i + 2) return false;
  }
  out = engine::Color32(channels[0], channels[1], channels[2], 255);
  return true;
}

}  // namespace

void AddCheckCommands(Player& player) {
  player.AddCommand("expect-value", "expect-value NAME V [Y]", [](Player&, const Player::Args& a, std::string& error) {
    double wanted;
    // The usage text replaces whatever NumberArg wrote, so a missing and a malformed value read
    // the same to the script's author.
    if (a.size() < 3 || !NumberArg(a, 2, wanted, error)) {
      error =
          "expect-value NAME V [Y]: the slider NAME stands at V (a two-way one at V, Y), or the toggle NAME is on (1) "
          "or off (0)";
      return false;
    }
    engine::GameObject* target = ActiveObject(a[1], error);
    if (!target) return false;
    // The kinds of control are tried in turn and the first one found decides; an object that also
    // carries a later kind is judged by the earlier one alone.
    if (auto* pad = target->GetComponent<ui_controls::TwoAxisSlider>()) {
      double wantedY;
      // The second value can be demanded only here, once the object is known to have two axes. For
      // the other controls a fourth argument is ignored.
      if (a.size() < 4 || !NumberArg(a, 3, wantedY, error)) {
        error = fmt::format("'{}' is a two-way slider: expect-value NAME X Y", a[1]);
        return false;
      }
      if (Near(pad->X(), wanted, kSliderTolerance) && Near(pad->Y(), wantedY, kSliderTolerance)) return true;
      error = fmt::format("the slider stands at {:.3f}, {:.3f}", pad->X(), pad->Y());
      return false;
    }
    if (auto* slider = target->GetComponent<engine::ui::Slider>()) {
      if (Near(slider->value(), wanted, kSliderTolerance)) return true;
      error = fmt::format("the slider stands at {:.3f}", slider->value());
      return false;
    }
    if (auto* toggle = target->GetComponent<engine::ui::Toggle>()) {
      // Any number but 0 stands for on.
      if (toggle->isOn() == (wanted != 0)) return true;
      error = fmt::format("the toggle is {}", toggle->isOn() ? "on" : "off");
      return false;
    }
    error = fmt::format("'{}' is neither a slider nor a toggle", a[1]);
    return false;
  });

  player.AddCommand(
      "expect-colour", "expect-colour NAME RRGGBB", [](Player&, const Player::Args& a, std::string& error) {
        engine::Color32 wanted;
        if (a.size() < 3 || !HexColour(a[2], wanted)) {
          error =
              "expect-colour NAME RRGGBB: the UI graphic NAME, or the material of the renderer NAME, has that colour";
          return false;
        }
        engine::GameObject* target = ActiveObject(a[1], error);
        if (!target) return false;
        engine::Color32 shown;
        // A UI graphic takes precedence over a renderer on the same object. A renderer without a
        // material falls through to the error, so the material pointer is never followed when
        // null.
        if (auto* graphic = target->GetComponent<engine::ui::Graphic>()) {
          shown = graphic->color();
        } else if (auto* renderer = target->GetComponent<engine::Renderer>(); renderer && renderer->material) {
          shown = renderer->material->color();
        } else {
          error = fmt::format("'{}' has neither a UI graphic nor a renderer with a material", a[1]);
          return false;
        }
        // One step either way: a colour read back from floats may round down.
        const auto close = [](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)) <= 1; };
        // Alpha is left out, as a script names only the three colour channels: a half-transparent
        // red still passes for FF0000.
        if (close(shown.r, wanted.r) && close(shown.g, wanted.g) && close(shown.b, wanted.b)) return true;
        error = fmt::format("it has the colour {:02X}{:02X}{:02X}", shown.r, shown.g, shown.b);
        return false;
      });

  player.AddCommand("expect-pref", "expect-pref KEY V|none", [](Player&, const Player::Args& a, std::string& error) {
    if (a.size() < 3) {
      error = "expect-pref KEY V: the stored setting KEY holds V, or is not stored at all (none)";
      return false;
    }
    const std::string& key = a[1];
    const bool stored = engine::PlayerPrefs::HasKey(key);
    // The word none is taken as a question about absence before any value is read, so it is not
    // compared with a stored string.
    if (a[2] == "none") {
      if (!stored) return true;
      error = fmt::format("'{}' is stored", key);
      return false;
    }
    if (!stored) {
      error = fmt::format("'{}' is not stored", key);
      return false;
    }
    // A key holds one type at a time: whichever getter does not fall back tells which.
    const int asInt = engine::PlayerPrefs::GetInt(key, INT_MIN);
    // NaN works as the fallback because it equals no number a script could name; the test for it
    // has to be isnan, as NaN does not even equal itself.
    const float asFloat = engine::PlayerPrefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    std::string shown;
    double wanted;
    if (asInt != INT_MIN || !std::isnan(asFloat)) {
      const double value = asInt != INT_MIN ? asInt : asFloat;
      if (!NumberArg(a, 2, wanted, error)) return false;
      // The tolerance absorbs the step from float to double: a stored 0.7f widens to about
      // 0.69999999, which is not the 0.7 parsed from the script.
      if (Near(value, wanted, 1e-4)) return true;
      shown = fmt::format("{}", value);
    } else {
      shown = engine::PlayerPrefs::GetString(key);
      // Text must match exactly, including case.
      if (shown == a[2]) return true;
    }
    error = fmt::format("'{}' holds {}", key, shown);
    return false;
  });

  player.AddCommand(
      "expect-mixer", "expect-mixer PARAMETER DB", [](Player&, const Player::Args& a, std::string& error) {
        double wanted;
        if (a.size() < 3 || !ExpectedNumber(a, 2, wanted, error)) {
          error = "expect-mixer PARAMETER DB: the mixer's exposed volume stands at DB decibels (-inf for silence)";
          return false;
        }
        float decibels = 0;
        // An unknown parameter name is reported as such, rather than letting the initial 0 pass
        // for a level of 0 dB.
        if (!engine::AudioMixer::Main().GetFloat(a[1], decibels)) {
          error = fmt::format("the mixer exposes no '{}'", a[1]);
          return false;
        }
        if (Near(decibels, wanted, kDecibelTolerance)) return true;
        error = fmt::format("'{}' stands at {:.2f} dB", a[1], decibels);
        return false;
      });
}

}  // namespace playtest
