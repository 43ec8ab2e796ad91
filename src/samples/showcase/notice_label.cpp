/*
 * Binds PoseRestorer's reset message to a method that counts the notices and writes them to a
 * label.
 */
#include "samples/showcase/notice_label.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "samples/actions/pose_restorer.h"

namespace samples {

void NoticeLabel::Describe(engine::TypeInfo<NoticeLabel>& type) {
  type.Field("label", &NoticeLabel::label)
      .Field("notice", &NoticeLabel::notice)
      .Method(PoseRestorer::kResetMessage, &NoticeLabel::OnPoseRestored);
}

void NoticeLabel::OnPoseRestored() {
  // Counted even without a label; the second notice adds " (2)" to the text.
  ++notices;
  if (label) label->SetText(notices > 1 ? fmt::format("{} ({})", notice, notices) : notice);
}

}  // namespace samples
