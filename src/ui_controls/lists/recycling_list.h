#pragma once
// A list that shows many data entries through a small pool of item views, placed by one scroll position counted
// in entries (such as an InertialScrollPosition gives). Entry i stands at view position
// (i - position) * itemSpacing + firstItemOffset; the views between 0 and 1 are shown, and the rest of the pool
// is hidden. A list derives from it with its own item and data types and fills dataItems.
#include <any>
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/world.h"
#include "ui_controls/lists/recycling_list_item.h"

namespace ui_controls {

template <class TItem, class TData>
class RecyclingList : public engine::Behaviour {
  static_assert(std::is_base_of_v<RecyclingListItem<TData>, TItem>, "a list's items derive from RecyclingListItem");
  static_assert(std::is_base_of_v<RecyclingListData, TData>, "a list's entries derive from RecyclingListData");

 public:
  static constexpr const char* kNoItemError =
      "the list's item template is missing or lacks the list's item component; the list shows nothing";

  static void Describe(engine::TypeInfo<RecyclingList>& type) {
    type.Field("itemSpacing", &RecyclingList::itemSpacing)
        .Field("firstItemOffset", &RecyclingList::firstItemOffset)
        .Field("wrapAround", &RecyclingList::wrapAround)
        .Field("itemTemplate", &RecyclingList::itemTemplate)
        .Method("PlaceItems", &RecyclingList::PlaceItems)
        .Method("Redraw", &RecyclingList::Redraw);
  }

  void Awake() override {
    if (engine::GameObject* item = itemTemplate.Get()) item->SetActive(false);
  }

  void SetSharedState(std::any state) {
    sharedState = std::move(state);
    for (const auto& item : itemPool)
      if (TItem* view = item.Get()) view->ReceiveSharedState(sharedState);
  }

  /// A new view cloned from the template, under the template's parent with the template's size and scale,
  /// hidden. Null, after an error, when the template has no TItem.
  TItem* CreateItem() {
    engine::GameObject* model = itemTemplate.Get();
    TItem* view = nullptr;
    if (model) {
      engine::GameObject& copy = engine::Instantiate(*model, model->transform().parent(), false);
      copy.SetActive(true);
      view = copy.GetComponent<TItem>();
      if (!view) engine::DestroyImmediate(&copy);
    }
    if (!view) {
      engine::Debug::LogError(kNoItemError, DebugPath());
      return nullptr;
    }
    view->ReceiveSharedState(sharedState);
    view->SetShown(false);
    return view;
  }

  /// `index` brought into 0..count-1 round the circle.
  static int WrapIndex(int index, int count) {
    if (count < 1) return 0;
    if (index < 0) return (count - 1) + (index + 1) % count;
    if (index > count - 1) return index % count;
    return index;
  }

  /// Shows entry `index` on `item`, or hides the item when there is no such entry and the data does not wrap.
  void BindItem(TItem& item, int index) {
    const int count = dataItems.Count();
    if (wrapAround && count > 0) index = WrapIndex(index, count);
    if (index < 0 || index >= count) {
      item.SetShown(false);
      return;
    }
    item.SetShown(true);
    item.dataIndex = index;
    item.ShowData(dataItems[static_cast<size_t>(index)]);
  }

  /// Shows the entries in view at scroll `position` and hides the rest of the pool. With no entries, or no
  /// spacing between them, nothing is shown.
  void PlaceItems(float position) {
    scrollPosition = position;
    int used = 0;
    int first = 0;
    if (dataItems.Count() > 0 && itemSpacing > 0 && !failed_) {
      const float p = position - firstItemOffset / itemSpacing;
      first = engine::Mathf::CeilToInt(p);
      const float q = (engine::Mathf::Ceil(p) - p) * itemSpacing;
      int needed = 0;
      while (q + static_cast<float>(needed) * itemSpacing <= 1) ++needed;
      while (itemPool.Count() < needed) {
        TItem* view = CreateItem();
        if (!view) {
          failed_ = true;
          needed = 0;
          break;
        }
        itemPool.emplace_back(view);
      }
      for (int k = 0; k < needed; ++k) {
        TItem* view = itemPool[static_cast<size_t>(WrapIndex(first + k, itemPool.Count()))].Get();
        if (!view) continue;
        BindItem(*view, first + k);
        if (view->gameObject().activeSelf()) view->PlaceAt(q + static_cast<float>(k) * itemSpacing);
      }
      used = needed;
    }
    for (int k = used; k < itemPool.Count(); ++k)
      if (TItem* view = itemPool[static_cast<size_t>(WrapIndex(first + k, itemPool.Count()))].Get())
        view->SetShown(false);
  }

  void Redraw() { PlaceItems(scrollPosition); }

  float itemSpacing = 0.1f;   ///< Between neighbouring entries, in view units (the view spans 0..1).
  float firstItemOffset = 0;  ///< Of the whole sequence, in view units.
  bool wrapAround = false;    ///< The entries repeat without end.
  engine::Ref<engine::GameObject> itemTemplate;
  float scrollPosition = 0;  ///< The last position given to PlaceItems, in entries.
  engine::List<engine::Ref<TItem>> itemPool;
  std::any sharedState;  ///< Handed to every item.
  engine::List<TData> dataItems;

 private:
  bool failed_ = false;  ///< The template gave no item; reported once.
};

}  // namespace ui_controls
