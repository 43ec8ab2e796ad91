#pragma once
// The item views and data entries of a RecyclingList.
#include <any>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace ui_controls {

/// The base of a recycling list's data entries.
class RecyclingListData {
 public:
  virtual ~RecyclingListData() = default;
};

/// One pooled view of a recycling list; it shows whichever entry the list binds it to.
template <class TData>
class RecyclingListItem : public engine::Behaviour {
 public:
  /// Receives what the list shares with all of its items.
  virtual void ReceiveSharedState(const std::any& /*state*/) {}
  /// Shows the entry it is bound to now.
  virtual void ShowData(const TData& /*data*/) {}
  /// Moves to `position` in the view, which spans 0..1.
  virtual void PlaceAt(float /*position*/) {}
  virtual void SetShown(bool shown) { gameObject().SetActive(shown); }

  engine::ui::RectTransform* rectTransform() const { return GetComponent<engine::ui::RectTransform>(); }
  bool shown() const { return gameObject().activeSelf(); }

  int32_t dataIndex = 0;  ///< The entry shown.
};

}  // namespace ui_controls
