#pragma once
// A strip of toggles, one a page, that follows a pager's current page and sends the pager to a page when the
// user turns a toggle on.
#include "engine/core/list.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/toggle_group.h"
#include "ui_controls/pages/page_snap_base.h"

namespace ui_controls {

class PageSnapPagination final : public engine::ui::ToggleGroup {
 public:
  static constexpr const char* kNoViewError = "the page strip has no pager to follow; set its view";
  static constexpr const char* kCountWarning =
      "the page strip's toggles are not as many as the pager's pages; toggles past the last page do nothing";

  static void Describe(engine::TypeInfo<PageSnapPagination>& type);

  int GetCurrentPage() const;
  void JumpToPage(int page);
  /// Sends the view to `page` without letting the glide's page changes move the toggles.
  void GoToPageFromToggle(int page);
  /// For wiring in scene data: sends the view to the toggle's page, unless the toggle is on.
  void OnToggleClicked(engine::ui::Toggle* toggle);
  /// Listens to every toggle: sends the view to the page of the first toggle that is on.
  void OnToggleValueChanged(bool on);
  /// Listens to the view's page changes: turns that page's toggle on.
  void SetToggle(int page);
  /// Listens to the end of the view's glides.
  void ClearToggleChange(int page);

  /// The strip's toggles, filled in Start; toggle i stands for page i.
  engine::List<engine::Ref<engine::ui::Toggle>> toggles;
  engine::Ref<PageSnapBase> view;
  /// A page change started from a toggle is running; the view's page changes leave the toggles alone meanwhile.
  bool isChangingByToggle = false;

 protected:
  void Start() override;
};

}  // namespace ui_controls
