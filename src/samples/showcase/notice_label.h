#pragma once
// For the example scenes: a label that changes its text when its object is told that its pose was put back.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace engine::ui {
class Text;
}

namespace samples {

class NoticeLabel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<NoticeLabel>& type);

  /// The pose reset's notice.
  void OnPoseRestored();

  engine::Ref<engine::ui::Text> label;
  std::string notice;  ///< What the label shows after a notice.
  int notices = 0;
};

}  // namespace samples
