/*
 * Turns the state of long lists and selection scrollers into sentences on text labels. Three of
 * the reports poll: on each frame they read the event system's selection, a scroll rect's content
 * or a transform's children afresh, and they keep no results between frames. The rows report is
 * driven from outside instead, through two registered methods that take a scroll position or a
 * settled index. A report whose label is unset does nothing.
 */
#include "list_example_behaviours.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/ui/events/event_system.h"
#include "numbered_list.h"

namespace apps {

namespace {
/// World units from the centre within which a selection counts as centred, and within which of the edges an item
/// counts as in view.
constexpr float kCentredDistance = 3;
constexpr float kEdgeTolerance = 1;
/// The width of the slices of a view checked for a tile.
constexpr float kCoverSlice = 40;

// Corners 0 and 2 lie diagonally opposite, so their mean is the rectangle's centre wherever its
// pivot is: (0, 0) and (200, 100) give (100, 50).
engine::Vector3 Middle(const engine::ui::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return (corners[0] + corners[2]) * 0.5f;
}

/// Whether `inner` lies wholly inside `outer`, give or take the tolerance.
bool Inside(const engine::ui::RectTransform& inner, const engine::ui::RectTransform& outer) {
  const auto a = inner.GetWorldCorners();
  const auto b = outer.GetWorldCorners();
  // Corner 0 is taken as the lowest x and y and corner 2 as the highest, which holds for rects
  // that are neither turned nor mirrored. With a tolerance of 1, a left edge at 99.5 still counts
  // as inside a view that starts at 100.
  return a[0].x >= b[0].x - kEdgeTolerance && a[0].y >= b[0].y - kEdgeTolerance && a[2].x <= b[2].x + kEdgeTolerance &&
         a[2].y <= b[2].y + kEdgeTolerance;
}
}  // namespace

void SelectionReport::Describe(engine::TypeInfo<SelectionReport>& type) {
  type.Field("label", &SelectionReport::label)
      .Field("within", &SelectionReport::within)
      .Field("centred", &SelectionReport::centred)
      .Field("idle", &SelectionReport::idle);
}

void SelectionReport::Update() {
  if (!label) return;
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  bool inside = false;
  // Climbs from the selected object through its parents, so an object at any depth under `within`
  // counts, and so does `within` itself. With no selection or no `within` the loop never runs and
  // `inside` stays false.
  for (engine::Transform* t = selected ? &selected->transform() : nullptr; t && within; t = t->parent())
    inside = inside || t == within.Get();
  auto* rect = selected ? selected->GetComponent<engine::ui::RectTransform>() : nullptr;
  // Past this test `within` is known to be set, because only the loop above can make `inside`
  // true. The dereferences below rely on that.
  if (!inside || !rect) {
    label->SetText(idle);
    return;
  }
  auto* text = selected->GetComponentInChildren<engine::ui::Text>();
  std::string where;
  if (centred)
    where = engine::Vector3::Distance(Middle(*rect), Middle(*within)) <= kCentredDistance ? "centred" : "off centre";
  else
    where = Inside(*rect, *within) ? "in view" : "out of view";
  label->SetText("Selected " + (text ? text->text() : selected->name()) + ", " + where);
}

void MiddleItemReport::Describe(engine::TypeInfo<MiddleItemReport>& type) {
  type.Field("label", &MiddleItemReport::label).Field("view", &MiddleItemReport::view);
}

void MiddleItemReport::Update() {
  engine::ui::ScrollRect* scroll = view.Get();
  engine::ui::RectTransform* content = scroll ? scroll->content() : nullptr;
  if (!label || !content) return;
  const auto corners = scroll->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
  const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
  // Starting from infinity lets the first child at a finite distance win; after that only a
  // strictly smaller distance replaces it, so a tie keeps the earlier child.
  float best = std::numeric_limits<float>::infinity();
  std::string name;
  for (int i = 0; i < content->childCount(); ++i) {
    engine::Transform& child = content->GetChild(i);
    const float d = engine::Vector3::Distance(child.position(), middle);
    if (d >= best) continue;
    best = d;
    auto* text = child.gameObject().GetComponentInChildren<engine::ui::Text>();
    name = text ? text->text() : child.gameObject().name();
  }
  // Every slice across the view must lie on some tile.
  bool covered = content->childCount() > 0;
  // Samples the view from its left edge and stops at the first sample that lies on no tile. A view
  // from 0 to 100 is sampled at 0, 40 and 80, so the step decides how narrow a gap can be and
  // still be sure to show.
  for (float x = corners[0].x; covered && x <= corners[2].x; x += kCoverSlice) {
    bool found = false;
    for (int i = 0; i < content->childCount() && !found; ++i) {
      const auto* tile = content->GetChild(i).gameObject().GetComponent<engine::ui::RectTransform>();
      if (!tile) continue;
      const auto c = tile->GetWorldCorners();
      // Both edges count as covered, so a sample exactly on the seam of two touching tiles is
      // found.
      found = c[0].x <= x && x <= c[2].x;
    }
    covered = found;
  }
  label->SetText(name.empty() ? std::string("No tiles")
                              : "Tile " + name + " in the middle, " + (covered ? "no gaps" : "a gap"));
}

void AwakeCountReport::Describe(engine::TypeInfo<AwakeCountReport>& type) {
  type.Field("label", &AwakeCountReport::label)
      .Field("content", &AwakeCountReport::content)
      .Field("noun", &AwakeCountReport::noun);
}

void AwakeCountReport::Update() {
  if (!label || !content) return;
  int awake = 0;
  const int count = content->childCount();
  // Reads the child's own flag, so a row counts as awake even while a parent is inactive.
  for (int i = 0; i < count; ++i)
    if (content->GetChild(i).gameObject().activeSelf()) ++awake;
  label->SetText(std::to_string(awake) + " of " + std::to_string(count) + " " + noun + " awake");
}

void RowsReport::Describe(engine::TypeInfo<RowsReport>& type) {
  type.Field("label", &RowsReport::label)
      .Field("count", &RowsReport::count)
      .Method("Moved", &RowsReport::Moved)
      .Method("Settled", &RowsReport::Settled);
}

void RowsReport::Moved(float position) {
  // NaN and infinity have no nearest row, so they leave the label as it was.
  if (!label || !std::isfinite(position)) return;
  // Rounds to the nearest row, clamps to the list, then counts from one. With 100000 rows, 41.6
  // becomes row 43, and an overshoot to -0.7 becomes row 1.
  const int top = engine::Mathf::Clamp(engine::Mathf::RoundToInt(position), 0, count - 1) + 1;
  label->SetText("Row " + GroupedNumber(top) + " of " + GroupedNumber(count) + " at the top");
}

// The index counts from zero and is not clamped as in Moved, so the caller must pass one that lies
// in the list.
void RowsReport::Settled(int index) {
  if (label) label->SetText("Settled on row " + GroupedNumber(index + 1) + " of " + GroupedNumber(count));
}

}  // namespace apps
