/*
 * Places controls in a stack of groups, matches the pointer to them and draws them through GuiFill
 * and GuiText. A control typically gets the call's state from Call(), takes an id if it answers
 * input, gets its rectangle from Place(), which moves the group's cursor on, tests the press with
 * Clicked() or Held(), and draws. Groups last for one OnGUI call, while the pressed control and
 * the scroll views' content heights stay in S() between calls and are found again by id. Ids come
 * from the order of calls, so a behaviour should make the same controls in the same order in each
 * event and frame.
 */
#include "engine/ui/gui_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/ui/gui.h"

namespace engine::ui {

namespace {

constexpr float kSpacing = 8;         ///< Pixels between neighbouring controls.
// Exactly 20 pixels still leaves the press with its control; beyond that the view takes it over
// and the control reports no click.
constexpr float kDragThreshold = 20;  ///< Pixels a press moves inside a scroll view before it scrolls it.
constexpr float kWheelStep = 60;      ///< Pixels a wheel notch scrolls.
constexpr float kToggleBox = 40;
constexpr float kAreaMargin = 20;  ///< Pixels an area keeps clear inside its edges.
constexpr float kThumbWidth = 36;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
const Color kAccent(1, 0.79f, 0.16f, 1);
const Color kFrame(0.29f, 0.31f, 0.57f, 1);

/// Rectangles here are in pixels from the screen's top left, y down, as layouts flow.
struct Group {
  Rect box;  ///< Its height may be unbounded.
  bool horizontal = false;
  // Includes the spacing after the last control, which EndHorizontal and EndScrollView take off
  // again.
  float cursor = 0;  ///< Along the group, from its start.
  float extent = 0;  ///< Across: the tallest control of a row.
  std::optional<Rect> clip;
  // 0 marks an ordinary group; EndScrollView tests for it.
  uint64_t scrollId = 0;  ///< Set for a scroll view's content.
  Rect view;
};

/// The state of the OnGUI call under way.
struct CallState {
  // The largest value stands for no call yet, so the first real call finds a different number and
  // sets up its state.
  uint64_t call = std::numeric_limits<uint64_t>::max();
  const Behaviour* owner = nullptr;
  uint64_t nextId = 0;
  std::vector<Group> groups;
  Rect last;
};

/// The first finger, read once a frame.
struct Pointer {
  int64_t frame = -1;
  bool down = false, up = false, held = false;
  Vector2 at, delta;  ///< Top-down pixels.
  float wheel = 0;
};

struct Shared {
  CallState call;
  Pointer pointer;
  // 0 when no press is under way or nothing took it. It keeps its value in the frame of the
  // release, so that Clicked can still match it.
  uint64_t active = 0;       ///< The control the press went to.
  uint64_t pressScroll = 0;  ///< The innermost scroll view under the press.
  Vector2 pressAt;
  bool pressTaken = false;  ///< This frame's press went to a control already.
  // Keyed by scroll view id and written by EndScrollView, because a view's height and scroll range
  // are needed before its content has been placed.
  std::unordered_map<uint64_t, float> contentHeights;
};

Shared& S() {
  static Shared shared;
  return shared;
}

float ScreenHeight() { return static_cast<float>(Screen::height()); }

/// Between top-down layout rectangles and the GUI's lower-left screen rectangles.
Rect ToScreen(const Rect& r) { return {r.x, ScreenHeight() - r.y - r.height, r.width, r.height}; }

// Rectangles that do not meet give an empty one rather than negative sizes: x from 0 to 10 and x
// from 20 to 30 give x 20 with width 0.
Rect Intersect(const Rect& a, const Rect& b) {
  return Rect::MinMaxRect(std::max(a.x, b.x), std::max(a.y, b.y),
                          std::max(std::max(a.x, b.x), std::min(a.xMax(), b.xMax())),
                          std::max(std::max(a.y, b.y), std::min(a.yMax(), b.yMax())));
}

// The first caller in a frame reads the input and updates the press; later callers get the same
// answer. Without a touch the mouse position is still read, so the wheel works on the view under
// it.
const Pointer& ReadPointer() {
  Shared& s = S();
  Pointer& p = s.pointer;
  if (p.frame == Time::frameCount()) return p;
  // Saved before the pointer is reset, since the movement is the difference from the previous
  // position. A new touch reports no movement, because the old position belongs to something else.
  const Vector2 before = p.at;
  p = Pointer{.frame = Time::frameCount()};
  p.wheel = Input::mouseScrollDelta().y;
  const auto touches = Input::touches();
  if (!touches.empty()) {
    const Touch& t = touches.front();
    p.at = {t.position.x, ScreenHeight() - t.position.y};
    p.down = t.phase == TouchPhase::Began;
    p.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    p.held = !p.up;
    p.delta = p.down ? Vector2::zero() : p.at - before;
  } else {
    const Vector3 mouse = Input::mousePosition();
    p.at = {mouse.x, ScreenHeight() - mouse.y};
  }
  s.pressTaken = false;
  // A new press starts afresh, also straight after the last one lifted.
  if ((!p.held && !p.up) || p.down) {
    // Cleared in idle frames and on a new press, but not in the frame of the release, where the
    // control still has to see that the press was its own.
    s.active = 0;
    s.pressScroll = 0;
  }
  // A press that travels inside a scroll view scrolls it instead of pressing what it went down on.
  if (p.held && !p.down && s.pressScroll != 0 && s.active != s.pressScroll &&
      (p.at - s.pressAt).magnitude() > kDragThreshold)
    s.active = s.pressScroll;
  return p;
}

CallState& Call() {
  World& world = World::Get();
  if (!world.guiEvent()) throw std::logic_error("GUI layout works only inside OnGUI; call it from a behaviour's OnGUI");
  CallState& c = S().call;
  if (c.call != world.guiCall()) {
    // Replacing the whole state also drops groups the last call left open and restarts the ids.
    c = CallState{.call = world.guiCall(), .owner = world.guiBehaviour()};
    // Outside any area, controls flow down the whole screen.
    c.groups.push_back(Group{.box = Rect(0, 0, static_cast<float>(Screen::width()), ScreenHeight())});
  }
  return c;
}

bool Repainting() { return World::Get().guiEvent() == GuiEventType::Repaint; }

// Mixes the behaviour's address with a running number, so its third control has the same id in
// each call. Scroll views, buttons, toggles and sliders take a number; labels and boxes do not, so
// they can come and go without shifting the others.
uint64_t NextId(CallState& c) { return (reinterpret_cast<uintptr_t>(c.owner) * 1000003u) ^ (++c.nextId * 2654435761u); }

struct Sizes {
  std::optional<float> width, height, maxHeight;
};

// When an option of one kind is given twice, the later one counts.
Sizes Read(GuiLayout::Options options) {
  Sizes s;
  for (const GuiLayoutOption& o : options) {
    if (o.kind == GuiLayoutOption::Kind::Width) s.width = o.value;
    if (o.kind == GuiLayoutOption::Kind::Height) s.height = o.value;
    if (o.kind == GuiLayoutOption::Kind::MaxHeight) s.maxHeight = o.value;
  }
  return s;
}

/// The next control's rectangle: `contentWidth` in a row unless a width is given, or the rest of the row when
/// `stretch`.
Rect Place(CallState& c, float height, float contentWidth, bool stretch, const Sizes& sizes) {
  Group& g = c.groups.back();
  if (sizes.height) height = *sizes.height;
  Rect r;
  // In a row the cursor moves right: a control 100 wide at cursor 0 puts the next one at 108. In a
  // column it moves down, and the control fills the group's width unless a width is given;
  // `contentWidth` and `stretch` play no part there.
  if (g.horizontal) {
    float width = sizes.width ? *sizes.width : stretch ? std::max(0.0f, g.box.width - g.cursor) : contentWidth;
    r = Rect(g.box.x + g.cursor, g.box.y, width, height);
    g.cursor += width + kSpacing;
    g.extent = std::max(g.extent, height);
  } else {
    r = Rect(g.box.x, g.box.y + g.cursor, sizes.width ? *sizes.width : g.box.width, height);
    g.cursor += height + kSpacing;
    g.extent = std::max(g.extent, r.width);
  }
  c.last = ToScreen(r);
  return r;
}

// Returns null when the group has no clip; otherwise the pointer leads into `storage`, which the
// caller must keep alive while using it.
const Rect* ClipOf(const CallState& c, Rect& storage) {
  if (!c.groups.back().clip) return nullptr;
  storage = ToScreen(*c.groups.back().clip);
  return &storage;
}

// Keeps a control that is scrolled out of view from being pressed through whatever is drawn there.
bool InClip(const CallState& c, Vector2 at) {
  const auto& clip = c.groups.back().clip;
  return !clip || clip->Contains(at);
}

/// Takes this frame's press for `id` when it went down on `r`; true when it is let go on `r` after that.
bool Clicked(CallState& c, uint64_t id, const Rect& r) {
  // Input is answered in the repaint event alone, so a click counts once a frame. A disabled
  // control leaves here without claiming the press.
  if (!Repainting() || !Gui::enabled()) return false;
  Shared& s = S();
  const Pointer& p = ReadPointer();
  const bool inside = r.Contains(p.at) && InClip(c, p.at);
  // The first control to claim a press keeps it: where two overlap, the one called earlier wins.
  if (p.down && inside && !s.pressTaken) {
    s.active = id;
    s.pressAt = p.at;
    s.pressTaken = true;
  }
  return p.up && inside && s.active == id;
}

// False in the frame of the release, when `held` is already off.
bool Held(uint64_t id) { return S().active == id && ReadPointer().held; }

Color Fade() { return Gui::enabled() ? Color::white() : Color(1, 1, 1, 0.45f); }

}  // namespace

// Flips the area to top-down: on a screen 1000 high, an area with y 100 and height 300 has its top
// at 1000 - 400 + 20 = 620. The area does not move the enclosing group's cursor. It inherits that
// group's clip and sets none of its own, so controls that run past its edges are still drawn.
void GuiLayout::BeginArea(Rect area) {
  CallState& c = Call();
  const Rect top(area.x + kAreaMargin, ScreenHeight() - area.yMax() + kAreaMargin,
                 std::max(0.0f, area.width - 2 * kAreaMargin), std::max(0.0f, area.height - 2 * kAreaMargin));
  Group g{.box = top, .clip = c.groups.back().clip};
  c.groups.push_back(g);
}

void GuiLayout::EndArea() {
  CallState& c = Call();
  // The group for the whole screen stays on the stack, so `groups.back()` is valid even after an
  // End call too many.
  if (c.groups.size() > 1) c.groups.pop_back();
}

void GuiLayout::BeginHorizontal(Options options) {
  CallState& c = Call();
  const Sizes sizes = Read(options);
  // Adding a group may move the others in memory, so this reference must not be used after the
  // push_back below.
  Group& parent = c.groups.back();
  // The row starts at the parent's cursor, which stays put until EndHorizontal knows how much room
  // the row took.
  Group row{.box = parent.horizontal ? Rect(parent.box.x + parent.cursor, parent.box.y, 0, parent.box.height)
                                     : Rect(parent.box.x, parent.box.y + parent.cursor, parent.box.width, 0),
            .horizontal = true,
            .clip = parent.clip};
  if (parent.horizontal) row.box.width = std::max(0.0f, parent.box.width - parent.cursor);
  if (sizes.width) row.box.width = *sizes.width;
  c.groups.push_back(row);
}

void GuiLayout::EndHorizontal() {
  CallState& c = Call();
  if (c.groups.size() < 2 || !c.groups.back().horizontal) return;
  const Group row = c.groups.back();
  c.groups.pop_back();
  Group& parent = c.groups.back();
  if (parent.horizontal) {
    // Swaps the row's trailing spacing for one of the parent's: two controls of 100 leave the
    // cursor at 216, and the parent moves on by 208 + 8. An empty row still takes the 8.
    parent.cursor += std::max(0.0f, row.cursor - kSpacing) + kSpacing;
    parent.extent = std::max(parent.extent, row.extent);
  } else {
    // A column moves on by the tallest control: heights 64 and 96 move it by 104.
    parent.cursor += row.extent + kSpacing;
  }
}

Vector2 GuiLayout::BeginScrollView(Vector2 scrollPosition, Options options) {
  CallState& c = Call();
  const Sizes sizes = Read(options);
  const uint64_t id = NextId(c);
  Group& parent = c.groups.back();
  // The height recorded at the last EndScrollView for this id. Until there is one it counts as 0,
  // which also holds the scroll position at 0.
  const float content = S().contentHeights.count(id) ? S().contentHeights[id] : 0;
  float height = std::max(0.0f, parent.box.height - parent.cursor);
  // With a maximum of 300, content of 150 gives a view of 150 and content of 900 gives 300;
  // unknown content gets the full 300. A fixed height overrides this.
  if (sizes.maxHeight) height = std::min(*sizes.maxHeight, content > 0 ? content : *sizes.maxHeight);
  if (sizes.height) height = *sizes.height;
  const Rect view = Place(c, height, parent.box.width, true, Sizes{.width = sizes.width});
  // A nested view shows no more than the part of it that lies inside the outer view.
  const Rect clip = parent.clip ? Intersect(view, *parent.clip) : view;

  if (Repainting() && Gui::enabled()) {
    Shared& s = S();
    const Pointer& p = ReadPointer();
    const bool inside = clip.Contains(p.at);
    if (p.down && inside) s.pressScroll = id;  // nested views begin later, so the innermost wins
    // The content follows the finger: moving up 30 pixels makes `delta.y` -30 and the position 30
    // larger. Movement from before the view took the press over is not made up for.
    if (s.active == id && p.held) scrollPosition.y -= p.delta.y;
    if (inside && p.wheel != 0) scrollPosition.y -= p.wheel * kWheelStep;
  }
  // Content of 900 in a view of 300 scrolls from 0 to 600; content that fits stays at 0. As the
  // clamp runs in each event, the position also comes back into range when the content shrinks.
  scrollPosition.y = Mathf::Clamp(scrollPosition.y, 0.0f, std::max(0.0f, content - view.height));
  if (!std::isfinite(scrollPosition.y)) scrollPosition.y = 0;
  scrollPosition.x = 0;

  if (content > view.height) {
    // A thin bar on the right tells how far down the view is.
    Rect storage;
    // With content 900, view 300 and position 600, the bar is 100 high and starts 200 down, so it
    // ends exactly at the view's bottom.
    const float share = view.height / content;
    const Rect bar(view.xMax() - 6, view.y + view.height * (scrollPosition.y / content), 6, view.height * share);
    detail::GuiFill(ToScreen(bar), Color(1, 1, 1, 0.35f) * Fade(), ClipOf(c, storage));
  }
  // Moving the box up by the scroll position moves everything placed in it. The content is 10
  // pixels narrower than the view to keep clear of the 6-pixel bar.
  c.groups.push_back(Group{.box = Rect(view.x, view.y - scrollPosition.y, view.width - 10, kUnbounded),
                           .clip = clip,
                           .scrollId = id,
                           .view = view});
  return scrollPosition;
}

void GuiLayout::EndScrollView() {
  CallState& c = Call();
  // Does nothing unless the innermost group is a scroll view, so groups opened inside it must be
  // closed first.
  if (c.groups.size() < 2 || c.groups.back().scrollId == 0) return;
  const Group content = c.groups.back();
  c.groups.pop_back();
  // Two controls of 64 leave the cursor at 144 and record 136. The parent's cursor needs no
  // change, since Place moved it when the view began.
  S().contentHeights[content.scrollId] = std::max(0.0f, content.cursor - kSpacing);
}

void GuiLayout::Label(std::string_view text, Options options) {
  CallState& c = Call();
  const GuiStyle& style = Gui::skin().label;
  const Rect r = Place(c, style.fixedHeight, detail::GuiTextWidth(text, style), false, Read(options));
  Rect storage;
  detail::GuiFill(ToScreen(r), style.background * Fade(), ClipOf(c, storage));
  detail::GuiText(ToScreen(r), text, style, Fade(), ClipOf(c, storage));
}

void GuiLayout::Box(std::string_view text, Options options) {
  CallState& c = Call();
  const GuiStyle& style = Gui::skin().box;
  const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  // Grows with the line breaks in the text: two lines at font size 26 need 2 * 26 * 1.4 = 72.8
  // pixels plus padding, and the style's fixed height is the minimum.
  const float height = std::max(style.fixedHeight, lines * style.fontSize * 1.4f + 2 * style.padding);
  const Rect r = Place(c, height, detail::GuiTextWidth(text, style), false, Read(options));
  Rect storage;
  detail::GuiFill(ToScreen(r), style.background * Fade(), ClipOf(c, storage));
  detail::GuiText(ToScreen(r), text, style, Fade(), ClipOf(c, storage));
}

bool GuiLayout::Button(std::string_view text, Options options) {
  CallState& c = Call();
  const GuiStyle& style = Gui::skin().button;
  const uint64_t id = NextId(c);
  const Rect r = Place(c, style.fixedHeight, detail::GuiTextWidth(text, style) + 40, false, Read(options));
  // Comes before Held, so that a new press lights the button in the same frame. Sliding off dims
  // it, but the press stays its own and still counts if let go back on it.
  const bool clicked = Clicked(c, id, r);
  const bool pressed = Held(id) && r.Contains(ReadPointer().at);
  Rect storage;
  const Color fill = pressed ? Color::Lerp(style.background, Color::white(), 0.3f) : style.background;
  detail::GuiFill(ToScreen(r), fill * Fade(), ClipOf(c, storage));
  detail::GuiText(ToScreen(r), text, style, Fade(), ClipOf(c, storage));
  return clicked;
}

bool GuiLayout::Toggle(bool value, std::string_view text, Options options) {
  CallState& c = Call();
  const GuiStyle& style = Gui::skin().toggle;
  const uint64_t id = NextId(c);
  const Rect r = Place(c, style.fixedHeight, detail::GuiTextWidth(text, style) + kToggleBox + 12, false, Read(options));
  // Flipped before drawing, so the check mark matches the returned value at once.
  if (Clicked(c, id, r)) value = !value;
  Rect storage;
  const Rect* clip = ClipOf(c, storage);
  const Rect box(r.x + 4, r.y + (r.height - kToggleBox) / 2, kToggleBox, kToggleBox);
  detail::GuiFill(ToScreen(box), kFrame * Fade(), clip);
  if (value) {
    const Rect check(box.x + 8, box.y + 8, box.width - 16, box.height - 16);
    detail::GuiFill(ToScreen(check), kAccent * Fade(), clip);
  }
  // The box and the gaps beside it take 48 of the 52 pixels added to the text's width, so the
  // caption has room for the whole text.
  const Rect caption(box.xMax() + 4, r.y, std::max(0.0f, r.xMax() - box.xMax() - 4), r.height);
  detail::GuiText(ToScreen(caption), text, style, Fade(), clip);
  return value;
}

float GuiLayout::HorizontalSlider(float value, float left, float right, Options options) {
  CallState& c = Call();
  const GuiStyle& style = Gui::skin().slider;
  const uint64_t id = NextId(c);
  const Rect r = Place(c, style.fixedHeight, 200, true, Read(options));
  // Called to claim the press; whether it ends in a click does not matter to a slider.
  Clicked(c, id, r);
  if (Repainting() && Held(id) && r.width > kThumbWidth) {
    // Puts the thumb's middle under the pointer: in a slider 236 wide, a pointer 118 from its left
    // gives (118 - 18) / 200 = 0.5. The width test above keeps the divisor positive.
    const float t = (ReadPointer().at.x - r.x - kThumbWidth / 2) / (r.width - kThumbWidth);
    value = left + (right - left) * Mathf::Clamp01(t);
  }
  // `left` may be the larger end, so the bounds are ordered before clamping. A value passed in
  // from outside the range is corrected even when nobody touches the slider.
  const float lo = std::min(left, right), hi = std::max(left, right);
  value = Mathf::Clamp(value, lo, hi);
  // Equal ends put the thumb at the left instead of dividing by zero.
  const float t = right != left ? (value - left) / (right - left) : 0;
  Rect storage;
  const Rect* clip = ClipOf(c, storage);
  detail::GuiFill(ToScreen(Rect(r.x, r.y + r.height / 2 - 4, r.width, 8)), style.background * Fade(), clip);
  const Rect thumb(r.x + t * std::max(0.0f, r.width - kThumbWidth), r.y + 6, kThumbWidth, r.height - 12);
  detail::GuiFill(ToScreen(thumb), kAccent * Fade(), clip);
  return value;
}

void GuiLayout::Space(float pixels) {
  CallState& c = Call();
  Group& g = c.groups.back();
  // Moves down in a column and right in a row, without adding the usual spacing.
  g.cursor += pixels;
}

// Scroll views count as controls here, since they also go through Place; rows and spaces leave the
// value as it was.
Rect GuiLayout::LastRect() { return Call().last; }

}  // namespace engine::ui
