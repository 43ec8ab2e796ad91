#pragma once
// The named axes and buttons of Input. "Horizontal" and "Vertical" come from the arrow keys and WASD and are
// smoothed; "Mouse X", "Mouse Y" and "Mouse ScrollWheel" follow the mouse; "Submit", "Cancel", "Jump" and
// "Fire1" to "Fire3" are buttons. Any axis made of keys also works as a button.
#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"
#include "engine/input/key_code.h"

namespace engine {

class VirtualAxes {
 public:
  enum class Source { Keys, MouseX, MouseY, ScrollWheel };

  struct Definition {
    std::string_view name;
    Source source = Source::Keys;
    std::array<KeyCode, 3> negative{};  ///< Any of these pushes towards -1; None where unused.
    std::array<KeyCode, 3> positive{};  ///< Any of these pushes towards +1.
    /// Keys: units a second towards a held direction. Mouse: units a pixel (or a wheel notch).
    float sensitivity = 3;
    float gravity = 3;  ///< Units a second back towards zero once nothing is held.
    bool snap = true;   ///< Pressing the opposite direction jumps to zero first.
  };

  VirtualAxes();

  /// Moves every axis by one frame of `deltaTime` unscaled seconds.
  void Update(const std::bitset<kKeyCodeCount>& held, Vector2 mouseDelta, Vector2 scrollDelta, float deltaTime);
  /// Sets every smoothed axis back to zero.
  void Zero();

  /// The index of the axis called `name`, or -1.
  int Find(std::string_view name) const;
  const Definition& definition(int index) const { return definitions[index]; }
  float value(int index) const { return values[index]; }
  float rawValue(int index) const { return rawValues[index]; }
  /// The names of all axes, separated by commas, for error messages.
  std::string Names() const;

  /// True when any key of the axis is set in `keys`.
  bool AnyKey(int index, const std::bitset<kKeyCodeCount>& keys) const;

 private:
  std::vector<Definition> definitions;
  std::vector<float> values;     ///< Smoothed, -1..1 for keys.
  std::vector<float> rawValues;  ///< Unsmoothed: -1, 0 or 1 for keys.
};

}  // namespace engine
