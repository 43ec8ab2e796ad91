/*
 * Keeps a row of toggles and a pager's current page in step, in both directions. Start subscribes
 * to the pager's events and to each toggle found among the children. A page change arrives in
 * SetToggle, which turns the matching toggle on, while a toggle turned on leads through JumpToPage
 * to the pager. isChangingByToggle breaks the loop between the two: the click entry points raise
 * it before they jump, SetToggle ignores page changes while it is up, and the pager's ChangeEnd
 * lowers it.
 */
#include "ui_controls/pages/page_snap_pagination.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace ui_controls {

namespace ui = engine::ui;

void PageSnapPagination::Describe(engine::TypeInfo<PageSnapPagination>& type) {
  using P = PageSnapPagination;
  type.Base<ui::ToggleGroup>()
      .Field("view", &P::view)
      .Method("JumpToPage", &P::JumpToPage)
      .Method("GoToPageFromToggle", &P::GoToPageFromToggle)
      .Method("OnToggleClicked", &P::OnToggleClicked);
}

int PageSnapPagination::GetCurrentPage() const {
  const PageSnapBase* pager = view.Get();
  return pager ? pager->GetCurrentPage() : 0;
}

void PageSnapPagination::JumpToPage(int page) {
  if (PageSnapBase* pager = view.Get()) pager->JumpToPage(page);
}

void PageSnapPagination::GoToPageFromToggle(int page) {
  isChangingByToggle = true;
  JumpToPage(page);
}

void PageSnapPagination::OnToggleClicked(ui::Toggle* toggle) {
  if (toggle && toggle->isOn()) return;
  isChangingByToggle = true;
  int index = -1;
  for (int i = 0; i < toggles.Count(); ++i)
    if (toggles[i].Get() == toggle) index = i;
  JumpToPage(index);
}

void PageSnapPagination::OnToggleValueChanged(bool on) {
  if (!on) return;
  // The event does not say which toggle sent it, so the list is searched for one that is on.
  for (int i = 0; i < toggles.Count(); ++i) {
    if (ui::Toggle* toggle = toggles[i].Get(); toggle && toggle->isOn()) {
      JumpToPage(i);
      return;
    }
  }
}

void PageSnapPagination::SetToggle(int page) {
  if (isChangingByToggle || !toggles.InRange(page)) return;
  if (ui::Toggle* toggle = toggles[page].Get()) toggle->SetIsOn(true);
}

void PageSnapPagination::ClearToggleChange(int) { isChangingByToggle = false; }

void PageSnapPagination::Start() {
  ToggleGroup::Start();
  PageSnapBase* pager = view.Get();
  if (!pager) {
    engine::Debug::LogError(kNoViewError, DebugPath());
    return;
  }
  // The strip drives these toggles now, not the view.
  if (pager->toggleStrip) pager->toggleStrip = nullptr;
  pager->PageChanged.AddListener({this, &PageSnapPagination::SetToggle});
  pager->ChangeEnd.AddListener({this, &PageSnapPagination::ClearToggleChange});
  toggles.clear();
  for (ui::Toggle* toggle : GetComponentsInChildren<ui::Toggle>()) toggles.emplace_back(toggle);
  for (const auto& ref : toggles) {
    ui::Toggle& toggle = *ref;
    toggle.onValueChanged.AddListener({this, &PageSnapPagination::OnToggleValueChanged});
    toggle.SetGroup(this);
    // Switching all toggles off first leaves the current page's toggle as the one SetToggle turns
    // on below. The listener ignores these off events.
    toggle.SetIsOn(false);
  }
  SetToggle(pager->GetCurrentPage());
  ui::RectTransform* content = pager->scrollRect ? pager->scrollRect->content() : nullptr;
  const int pages = content ? content->childCount() : 0;
  if (toggles.Count() != pages) engine::Debug::LogWarning(kCountWarning, DebugPath());
}

}  // namespace ui_controls
