// How a pager lays its pages out, makes them from prefabs, and keeps only the pages near the current one active.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/world.h"
#include "ui_controls/pages/page_snap_base.h"

namespace ui_controls {

using engine::Vector2;
namespace ui = engine::ui;

namespace {
/// The page spacing that a spacing of 0 stands for.
constexpr float kSpacingForZero = 3;
}  // namespace

// Stores containerStart before scrolling, so it holds the position from before the move. Pages
// divide the normalised range evenly: page index 2 of 5 pages goes to 2/4 = 0.5. A single page
// skips the scroll, since pageCount - 1 would then divide by zero.
void PageSnapBase::PlaceContentAtPage() {
  if (!pageContainer) return;
  containerStart = Axis(pageContainer->localPosition());
  if (pageCount > 1) SetAxisNormalizedPosition(static_cast<float>(currentPage) / static_cast<float>(pageCount - 1));
  RefreshPageIndicators(currentPage);
}

void PageSnapBase::ArrangePages() {
  ui::RectTransform* container = pageContainer.Get();
  if (!container) return;
  pageCount = container->childCount();
  SetAxisNormalizedPosition(0);
  const float spacing = pageSpacing == 0 ? kSpacingForZero : pageSpacing;
  // The length loses its fraction first: a spacing of 0 and a panel of 100.7 give 3 * 100 = 300.
  // This must be set before the loop, because VerticalPageSnap's PagePosition multiplies it by the
  // index.
  pageDistance = spacing * std::trunc(PanelLength());
  if (!engine::Mathf::IsFinite(pageDistance)) pageDistance = 0;
  for (int i = 0; i < pageCount; ++i) {
    auto* page = container->GetChild(i).GetComponent<ui::RectTransform>();
    if (!page) continue;
    page->SetSizeDelta({panelRect.width, panelRect.height});
    page->SetAnchoredPosition(PagePosition(i));
    page->SetPivot(pageAnchor);
    page->SetAnchorMax(pageAnchor);
    page->SetAnchorMin(pageAnchor);
  }
  // Four vertical pages 300 apart put the last one at 900, which becomes the container's upper
  // offset.
  container->SetOffsetMax(ContainerOffsetMax(pageCount > 0 ? PagePosition(pageCount - 1) : Vector2::zero()));
}

void PageSnapBase::CollectPages() {
  ui::RectTransform* container = pageContainer.Get();
  pageObjects.clear();
  if (!container) return;
  const int count = container->childCount();
  for (int i = 0; i < count; ++i) pageObjects.emplace_back(&container->GetChild(i).gameObject());
  if (!visibilityArea) return;
  for (const auto& page : pageObjects)
    if (page->activeSelf()) page->SetActive(false);
}

void PageSnapBase::InitialisePages() {
  // An empty list means the pages already are children of the container; a filled one holds
  // prefabs still to be instantiated.
  if (pageObjects.empty()) {
    CollectPages();
    return;
  }
  if (ContainerChildCount() > 0) {
    engine::Debug::LogError(kPrefabsAndChildrenError, DebugPath());
    return;
  }
  InstantiatePages();
}

void PageSnapBase::InstantiatePages() {
  ui::RectTransform& container = *pageContainer;
  for (size_t i = 0; i < pageObjects.size(); ++i) {
    engine::GameObject* prefab = pageObjects[i].Get();
    if (!prefab) continue;
    engine::GameObject& instance = engine::Instantiate(*prefab);
    if (copyContainerTransform) {
      if (auto* rect = instance.GetComponent<ui::RectTransform>()) {
        rect->SetRotation(container.rotation());
        rect->SetLocalScale(container.localScale());
        rect->SetPosition(container.position());
      }
    }
    instance.transform().SetParent(&container);
    // The instance takes over its prefab's slot, so page indices hold. An empty slot stays empty
    // and gains no child.
    pageObjects[i] = &instance;
    if (visibilityArea && instance.activeSelf()) instance.SetActive(false);
  }
}

// Activates the window around the current page, then turns off the page just outside each end;
// pages farther out are not touched. With a fit of 3, page 4 of 10 gets halfVisible 1: pages 2 to
// 5 go on, then 2 and 6 go off, leaving 3, 4 and 5.
void PageSnapBase::RefreshPageVisibility() {
  ui::RectTransform* area = visibilityArea.Get();
  const int children = ContainerChildCount();
  if (!area || pageObjects.empty() || children == 0) return;
  visibleExtent = isVertical ? area->rect().height : area->rect().width;
  // With no page distance there is no telling how many pages fit: only the current one shows.
  const float fit = visibleExtent / (pageDistance * visibilityDivisor);
  const int fitting = engine::Mathf::IsFinite(fit) ? engine::Mathf::ToIntSafe(std::round(fit)) : 0;
  halfVisible = engine::Mathf::Min(fitting / 2, children);
  visibleBefore = engine::Mathf::Max(0, engine::Mathf::Min(halfVisible + 1, currentPage));
  visibleAfter = engine::Mathf::Max(0, engine::Mathf::Min(halfVisible + 1, children - currentPage));
  for (int i = currentPage - visibleBefore; i < currentPage + visibleAfter; ++i) SetPageActive(i, true);
  // Near the start there is no page outside the window: with halfVisible 1 and page 1 current,
  // page 0 has to stay on.
  if (currentPage > halfVisible) SetPageActive(currentPage - visibleBefore, false);
  if (children - currentPage > visibleAfter) SetPageActive(currentPage + visibleAfter, false);
}

void PageSnapBase::SetPageActive(int index, bool active) {
  // An index outside the list or an empty slot is logged and skipped.
  engine::GameObject* page = pageObjects.InRange(index) ? pageObjects[static_cast<size_t>(index)].Get() : nullptr;
  if (!page) {
    engine::Debug::Log(kActivationFailed + std::to_string(index), DebugPath());
    return;
  }
  page->SetActive(active);
}

}  // namespace ui_controls
