#include "ui_controls/combo_boxes/selection_drop_down_item.h"

namespace ui_controls {

void SelectionDropDownItem::Describe(engine::RecordInfo<SelectionDropDownItem>& record) {
  using I = SelectionDropDownItem;
  record.Field("Caption", &I::caption_)
      .Field("Icon", &I::icon_)
      .Field("IsDisabled", &I::isDisabled_)
      .Field("Id", &I::Id);
}

SelectionDropDownItem::SelectionDropDownItem(std::string caption, std::string id, engine::Sprite* icon, bool disabled,
                                             Callback onChosen)
    : Id(std::move(id)),
      OnChosen(std::move(onChosen)),
      caption_(std::move(caption)),
      icon_(icon),
      isDisabled_(disabled) {}

void SelectionDropDownItem::Updated() const {
  if (OnUpdate) OnUpdate();
}

void SelectionDropDownItem::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Updated();
}

void SelectionDropDownItem::SetIcon(engine::Sprite* icon) {
  icon_ = icon;
  Updated();
}

void SelectionDropDownItem::SetIsDisabled(bool disabled) {
  isDisabled_ = disabled;
  Updated();
}

}  // namespace ui_controls
