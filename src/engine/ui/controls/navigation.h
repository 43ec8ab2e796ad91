#pragma once
#include "engine/core/field_codec.h"
#include "engine/core/ref.h"

namespace engine::ui {

class Selectable;

/// How keys and controllers move the selection away from a selectable.
struct Navigation {
  enum class Mode {
    None = 0,        ///< Never left by navigation (and not selected by a press).
    Horizontal = 1,  ///< Left and right find the nearest selectable that way.
    Vertical = 2,    ///< Up and down do.
    Automatic = 3,   ///< Both.
    Explicit = 4,    ///< The four neighbours given below.
  };

  Mode mode = Mode::Automatic;
  /// With Automatic, Horizontal or Vertical: going past the last one comes back from the far side.
  bool wrapAround = false;
  Ref<Selectable> selectOnUp;
  Ref<Selectable> selectOnDown;
  Ref<Selectable> selectOnLeft;
  Ref<Selectable> selectOnRight;

  static Navigation defaultNavigation() { return {}; }

  static void Describe(RecordInfo<Navigation>& record) {
    record.Field("mode", &Navigation::mode)
        .Field("wrapAround", &Navigation::wrapAround)
        .Field("selectOnUp", &Navigation::selectOnUp)
        .Field("selectOnDown", &Navigation::selectOnDown)
        .Field("selectOnLeft", &Navigation::selectOnLeft)
        .Field("selectOnRight", &Navigation::selectOnRight);
  }
};

}  // namespace engine::ui
