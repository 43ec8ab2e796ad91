/*
 * Gives the parts of a toolkit example visible reactions. Small behaviours answer pointer, submit
 * and selection events, and several pass a sentence to a shared ExampleReport, whose label shows
 * the latest one. Others poll on each frame: the current selection, the object aimed at, the place
 * of a strip or the geometry of a panel. LayoutControls changes the settings of several layouts,
 * one per registered method. References to other objects are tested before use, so an unset one is
 * passed over.
 */
#include "toolkit_example_behaviours.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event_data.h"
#include "ui_controls/dragging/draggable_window.h"
#include "ui_controls/input/centre_pointer_input_module.h"

namespace apps {

namespace ui = engine::ui;

namespace {
/// The words the flow example adds, in turn.
constexpr const char* kWords[] = {"gravity", "turns", "with", "a", "swipe", "and", "the", "world", "falls", "again"};
constexpr float kSpinDegrees = 30;
}  // namespace

void ExampleReport::Describe(engine::TypeInfo<ExampleReport>& type) {
  type.Field("label", &ExampleReport::label)
      .Field("selectionLabel", &ExampleReport::selectionLabel)
      .Method("Say", &ExampleReport::Say)
      .Method("Pressed", &ExampleReport::Pressed)
      .Method("Sent", &ExampleReport::Sent);
}

// Each message replaces the one before; none are queued, so two in the same frame leave only the
// second.
void ExampleReport::Say(std::string text) {
  if (label) label->SetText(std::move(text));
}

void ExampleReport::Update() {
  if (!selectionLabel) return;
  ui::EventSystem* system = ui::EventSystem::current();
  engine::GameObject* selected = system ? system->currentSelectedGameObject() : nullptr;
  // "nothing" covers both a missing event system and an empty selection.
  selectionLabel->SetText("Selected: " + (selected ? selected->name() : std::string("nothing")));
}

void WorldTarget::Describe(engine::TypeInfo<WorldTarget>& type) {
  type.Field("report", &WorldTarget::report).Field("hoverScale", &WorldTarget::hoverScale);
}

void WorldTarget::OnPointerEnter(ui::PointerEventData&) {
  // Sets the scale outright instead of multiplying the present one, so repeated enters do not add
  // up. Leaving sets it to one, whatever it was before, so the object should be designed at scale
  // 1.
  transform().SetLocalScale(engine::Vector3::one() * hoverScale);
}

void WorldTarget::OnPointerExit(ui::PointerEventData&) { transform().SetLocalScale(engine::Vector3::one()); }

void WorldTarget::OnSubmit(ui::BaseEventData&) {
  if (report) report->Say("Picked " + name());
}

void StripMover::Describe(engine::TypeInfo<StripMover>& type) {
  type.Field("step", &StripMover::step)
      .Field("speed", &StripMover::speed)
      .Field("minX", &StripMover::minX)
      .Field("maxX", &StripMover::maxX);
}

void StripMover::Start() {
  // The first target is the place where the strip was put, so it rests there until a press moves
  // it.
  if (auto* rect = dynamic_cast<ui::RectTransform*>(&transform())) target_ = rect->anchoredPosition().x;
}

void StripMover::Update() {
  auto* rect = dynamic_cast<ui::RectTransform*>(&transform());
  if (!rect) return;
  // GetButtonDown is true only in the frame of the press, so holding the button does not repeat
  // the step.
  if (engine::Input::GetButtonDown("Horizontal")) {
    const float direction = engine::Input::GetAxisRaw("Horizontal");
    // The direction is subtracted, so pressing right moves the strip left. Steps are taken from
    // the target and not from the present place, so quick presses add up: with a step of 100, two
    // presses from 0 aim at -200, if minX allows it.
    target_ = engine::Mathf::Clamp(target_ - direction * step, minX, maxX);
  }
  engine::Vector2 p = rect->anchoredPosition();
  // MoveTowards stops at the target without overshooting. At a speed of 600, a frame of 0.02
  // seconds moves the strip by at most 12 units; unscaled time keeps it moving while the game's
  // time is stopped.
  p.x = engine::Mathf::MoveTowards(p.x, target_, speed * engine::Time::unscaledDeltaTime());
  rect->SetAnchoredPosition(p);
}

void HoverGrow::Describe(engine::TypeInfo<HoverGrow>& type) { type.Field("scale", &HoverGrow::scale); }
void HoverGrow::OnPointerEnter(ui::PointerEventData&) { transform().SetLocalScale(engine::Vector3::one() * scale); }
void HoverGrow::OnPointerExit(ui::PointerEventData&) { transform().SetLocalScale(engine::Vector3::one()); }

void ClickTarget::Describe(engine::TypeInfo<ClickTarget>& type) { type.Field("report", &ClickTarget::report); }

void ClickTarget::OnPointerClick(ui::PointerEventData& e) {
  // Counts of 2 and more read the same, so a third quick click still says "twice".
  if (report) report->Say(fmt::format("Clicked {}{}", name(), e.clickCount >= 2 ? " twice" : ""));
}

void SubmitTarget::Describe(engine::TypeInfo<SubmitTarget>& type) { type.Field("report", &SubmitTarget::report); }

void SubmitTarget::OnSubmit(ui::BaseEventData&) {
  if (report) report->Say("Rang the " + name());
}

void LookReport::Describe(engine::TypeInfo<LookReport>& type) { type.Field("label", &LookReport::label); }

void LookReport::Update() {
  if (!label) return;
  // The handler is asked of the module's class, so this report needs no reference to an input
  // module.
  engine::GameObject* looked = ui_controls::CentrePointerInputModule::lookedAtHandler();
  label->SetText("Aiming at: " + (looked ? looked->name() : std::string("nothing")));
}

void TooltipSource::Describe(engine::TypeInfo<TooltipSource>& type) {
  type.Field("text", &TooltipSource::text)
      .Field("panel", &TooltipSource::panel)
      .Field("cursor", &TooltipSource::cursor);
}

void TooltipSource::OnPointerEnter(ui::PointerEventData&) {
  // The text is read on entry, so a text set later, as AddWord does for its copies, is used the
  // next time the pointer comes in.
  if (panel) panel->SetTooltip(text);
  if (cursor) cursor->SetTooltip(text);
}

void TooltipSource::OnPointerExit(ui::PointerEventData&) {
  if (panel) panel->HideTooltip();
  if (cursor) cursor->HideTooltip();
}

void LayoutControls::Describe(engine::TypeInfo<LayoutControls>& type) {
  using L = LayoutControls;
  type.Field("flow", &L::flow)
      .Field("wordTemplate", &L::wordTemplate)
      .Field("table", &L::table)
      .Field("fan", &L::fan)
      .Field("dial", &L::dial)
      .Field("report", &L::report)
      .Method("AddWord", &L::AddWord)
      .Method("TurnTable", &L::TurnTable)
      .Method("Bend", &L::Bend)
      .Method("Spin", &L::Spin);
}

void LayoutControls::AddWord() {
  if (!flow || !wordTemplate) return;
  // The counter keeps rising and the remainder picks the word: after all 10 words, a counter of 10
  // gives index 0 and "gravity" again. It is raised before the tooltip is written, so the first
  // copy is called word 1.
  const std::string word = kWords[words_ % std::size(kWords)];
  ++words_;
  engine::GameObject& copy = engine::Instantiate(*wordTemplate, &flow->transform());
  std::string name = word;
  // toupper is defined only for values that fit an unsigned char, hence the inner cast. The object
  // is named "Gravity" while its text stays "gravity".
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  copy.SetName(name);
  // A copy takes over the template's active state, so it is switched on here in case the template
  // is kept inactive.
  copy.SetActive(true);
  if (auto* text = copy.GetComponentInChildren<ui::Text>()) text->SetText(word);
  if (auto* source = copy.GetComponent<TooltipSource>()) source->text = fmt::format("Word {}: \"{}\"", words_, word);
  if (report) report->Say(fmt::format("Added \"{}\"", word));
}

void LayoutControls::TurnTable() {
  if (!table) return;
  using Corner = ui_controls::TableGridLayout::Corner;
  // Goes through the four corners and back to the first: from 3, (3 + 1) % 4 gives 0.
  const auto next = static_cast<Corner>((static_cast<int>(table->startCorner()) + 1) % 4);
  table->SetStartCorner(next);
  // The names are looked up by the corner's number, so they must stay in the order of the enum's
  // values.
  constexpr const char* kNames[] = {"upper left", "upper right", "lower left", "lower right"};
  if (report) report->Say(fmt::format("Table starts {}", kNames[static_cast<int>(next)]));
}

void LayoutControls::Bend() {
  if (!fan) return;
  // Turning the sign mirrors the bend. Writing the field is followed by PlaceOnCurve so that the
  // children take up the new curve at once. An offset of zero stays zero and is reported as down.
  fan->bendOffset.y = -fan->bendOffset.y;
  fan->PlaceOnCurve();
  if (report) report->Say(fan->bendOffset.y < 0 ? "Fan bends up" : "Fan bends down");
}

void LayoutControls::Spin() {
  if (!dial) return;
  // Repeat keeps the angle from 0 up to but not including 360: 350 plus the step of 30 is 380,
  // which becomes 20.
  dial->firstAngle = engine::Mathf::Repeat(dial->firstAngle + kSpinDegrees, 360);
  dial->PlaceOnCircle();
  if (report) report->Say(fmt::format("Dial at {:.0f} degrees", dial->firstAngle));
}

void SelectableTile::Describe(engine::TypeInfo<SelectableTile>& type) {
  type.Field("normal", &SelectableTile::normal)
      .Field("pendingColor", &SelectableTile::pendingColor)
      .Field("selectedColor", &SelectableTile::selectedColor);
}

void SelectableTile::SetIsSelected(bool selected) {
  selected_ = selected;
  Show();
}

void SelectableTile::SetIsPending(bool pending) {
  pending_ = pending;
  Show();
}

void SelectableTile::Show() {
  // Pending wins over selected, and the flags are kept apart, so the order in which the two
  // setters are called does not matter. A selected tile that stops being pending goes back to the
  // selected colour.
  if (auto* image = GetComponent<ui::Image>())
    image->SetColor(pending_ ? pendingColor : (selected_ ? selectedColor : normal));
}

void TileSelectionReport::Describe(engine::TypeInfo<TileSelectionReport>& type) {
  type.Field("tool", &TileSelectionReport::tool)
      .Field("report", &TileSelectionReport::report)
      .Method("ResetWindows", &TileSelectionReport::ResetWindows);
}

void TileSelectionReport::Start() {
  if (tool) tool->selectionChanged.AddListener({this, &TileSelectionReport::Selected});
}

void TileSelectionReport::Selected(std::vector<ui_controls::BoxSelectableItem*> items) {
  // Only exactly one drops the plural: "0 tiles", "1 tile", "2 tiles".
  if (report) report->Say(fmt::format("{} tile{} selected", items.size(), items.size() == 1 ? "" : "s"));
}

void TileSelectionReport::ResetWindows() {
  // The flag is static and names no particular window. The message follows at once, without
  // waiting for a window to act on it.
  ui_controls::DraggableWindow::resetToStart = true;
  if (report) report->Say("The window went home");
}

void PanelReport::Describe(engine::TypeInfo<PanelReport>& type) {
  type.Field("panel", &PanelReport::panel).Field("window", &PanelReport::window).Field("label", &PanelReport::label);
}

void PanelReport::Update() {
  if (!label || !panel || !window) return;
  const engine::Vector2 p = panel->anchoredPosition(), w = window->anchoredPosition(), size = panel->sizeDelta();
  // One scale is printed, taken from x, so it describes the panel fully only while x and y are
  // scaled alike.
  label->SetText(
      fmt::format("Panel at ({:.0f}, {:.0f}), scale {:.2f}, size {:.0f} x {:.0f}\nWindow at ({:.0f}, {:.0f})", p.x, p.y,
                  panel->localScale().x, size.x, size.y, w.x, w.y));
}

void RegisterToolkitExampleTypes() {
  // A behaviour added to this file has to be listed here too, or these calls will not register it.
  engine::RegisterTypes<ExampleReport, WorldTarget, StripMover, HoverGrow, ClickTarget, SubmitTarget, LookReport>();
  engine::RegisterTypes<TooltipSource, LayoutControls, SelectableTile, TileSelectionReport, PanelReport>();
}

}  // namespace apps
