#pragma once
// One entry of a SelectionDropDown: a caption, an icon and a disabled state, an id of the caller's, and what to
// do when it is chosen. Changing the caption, icon or disabled state calls OnUpdate.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/field_codec.h"
#include "engine/graphics/sprite.h"

namespace ui_controls {

class SelectionDropDownItem {
 public:
  using Callback = std::function<void()>;

  static void Describe(engine::RecordInfo<SelectionDropDownItem>& record);

  SelectionDropDownItem() = default;
  SelectionDropDownItem(std::string caption, std::string id, engine::Sprite* icon, bool disabled, Callback onChosen);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  engine::Sprite* Icon() const { return icon_.Get(); }
  void SetIcon(engine::Sprite* icon);
  bool IsDisabled() const { return isDisabled_; }
  void SetIsDisabled(bool disabled);

  std::string Id;
  Callback OnChosen;
  Callback OnUpdate;

 private:
  void Updated() const;

  std::string caption_;
  engine::Ref<engine::Sprite> icon_;
  bool isDisabled_ = false;
};

}  // namespace ui_controls

namespace engine {
/// Scene data: an item as a record; a copy made by Instantiate has items of its own.
template <>
struct FieldCodec<std::shared_ptr<ui_controls::SelectionDropDownItem>> {
  static bool Read(const DataNode& v, std::shared_ptr<ui_controls::SelectionDropDownItem>& out, LoadContext& context) {
    auto item = std::make_shared<ui_controls::SelectionDropDownItem>();
    if (!FieldCodec<ui_controls::SelectionDropDownItem>::Read(v, *item, context)) return false;
    out = std::move(item);
    return true;
  }
  static void Copy(const std::shared_ptr<ui_controls::SelectionDropDownItem>& s,
                   std::shared_ptr<ui_controls::SelectionDropDownItem>& d, CloneContext& context) {
    if (!s) {
      d = nullptr;
      return;
    }
    d = std::make_shared<ui_controls::SelectionDropDownItem>();
    FieldCodec<ui_controls::SelectionDropDownItem>::Copy(*s, *d, context);
  }
};
}  // namespace engine
