#pragma once
// Puts the current language's fonts on the UI texts of a screen. The words themselves come from the string
// tables; this only swaps faces, and does nothing in the default language.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"

namespace engine {
class Transform;
}

namespace foundation {

class LocalizedTextRoot final : public engine::Behaviour {
 public:
  /// Texts set in the font of this name take the language's alternative font; all others its regular one.
  static constexpr std::string_view kAlternativeFontName = "QuicksandTitle";

  static void Describe(engine::TypeInfo<LocalizedTextRoot>&) {}

  /// Takes the current language's font names and applies its fonts below this object.
  void Start() override;
  /// Sets the fonts of every text under `root` (not on it), depth first in sibling order.
  void ApplyRecursive(engine::Transform& root);

  /// The current language's font names, as taken at start.
  const std::vector<std::string>& FontNames() const { return fontNames; }

 private:
  std::vector<std::string> fontNames;
};

}  // namespace foundation
