/*
 * Records what OnGUI calls draw as pieces in layers, one layer per call, and draws them together
 * later in the frame. A drawing function asks Current() for the layer of the call under way,
 * returns early unless the event is Repaint, and appends a piece with its colour already worked
 * out. The first use installs a GuiDraw hook, which sorts the layers by depth, lays out the texts,
 * cuts quads to their clips, sends them through one sprite batch and then empties the list. The
 * list is a plain static without a lock, so the calls and the hook must run on one thread.
 */
#include "engine/ui/gui.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/graphics/text/text_generator.h"
#include "engine/platform/window.h"

namespace engine::ui {

namespace {
// Holds either a texture quad or a text: a non-null `text` decides, and `texture` is then left
// null. The unique_ptr makes a piece move-only.
struct Piece {
  Rect rect;
  Ref<Texture2D> texture;  ///< Checked again when drawn: the texture may go before the frame is drawn.
  Color32 color;
  std::optional<Rect> clip;
  /// A text in place of the texture, laid out when the frame is drawn.
  std::unique_ptr<TextGenerator> text;
  std::string textString;
  TextGenerationSettings settings;
};

/// One OnGUI call's state and drawing.
struct Layer {
  uint64_t call = 0;
  Color color = Color::white();
  // Read when the frame is drawn, so the last depth set in a call applies to all its pieces,
  // earlier ones too. `color` is instead multiplied into each piece as it is added.
  int depth = 0;
  bool enabled = true;
  std::vector<Piece> pieces;
};

Texture2D& WhiteTexture() {
  static auto white = std::make_shared<Texture2D>(Image(4, 4, Color32(255, 255, 255, 255)));
  return *white;
}

/// Cuts an axis-aligned quad (corners lower left, upper left, upper right, lower right) to `clip`, moving its
/// texture coordinates with its edges; false when nothing is left.
bool ClipQuad(std::array<Vertex2D, 4>& q, const Rect& clip) {
  const float x0 = q[0].position.x, y0 = q[0].position.y, x1 = q[2].position.x, y1 = q[2].position.y;
  const float cx0 = std::max(x0, clip.x), cy0 = std::max(y0, clip.y);
  const float cx1 = std::min(x1, clip.xMax()), cy1 = std::min(y1, clip.yMax());
  // Edges that merely touch leave nothing either, so a clip of zero width or height hides the
  // quad.
  if (cx0 >= cx1 || cy0 >= cy1) return false;
  if (x1 <= x0 || y1 <= y0) return false;
  const Vector2 uv0 = q[0].uv, uv1 = q[2].uv;
  // Texture coordinates follow the cut in proportion: a quad from x 0 to 100 with u from 0 to 1,
  // cut at x 25, starts at u 0.25.
  auto u = [&](float x) { return uv0.x + (uv1.x - uv0.x) * (x - x0) / (x1 - x0); };
  auto v = [&](float y) { return uv0.y + (uv1.y - uv0.y) * (y - y0) / (y1 - y0); };
  // One corner's colour serves for all four, because DrawLayers gives every corner of a quad the
  // piece's colour.
  const Color32 c = q[0].color;
  q = {{{{cx0, cy0, 0}, {u(cx0), v(cy0)}, c},
        {{cx0, cy1, 0}, {u(cx0), v(cy1)}, c},
        {{cx1, cy1, 0}, {u(cx1), v(cy1)}, c},
        {{cx1, cy0, 0}, {u(cx1), v(cy0)}, c}}};
  return true;
}

void AddQuad(SpriteBatch& batch, std::array<Vertex2D, 4> q, const std::optional<Rect>& clip, const DrawState& state) {
  if (clip && !ClipQuad(q, *clip)) return;
  batch.AddQuad(q, state);
}

/// Lays out every text of the frame, again while the glyph atlas grows under earlier ones.
void LayOutTexts(const std::vector<const struct Layer*>& order) {
  // Filling one text can outdate another filled before it, so staleness is checked in a second
  // loop, after all have been filled. If any is stale, all are laid out again, for at most four
  // rounds.
  for (int pass = 0; pass < 4; ++pass) {
    bool stale = false;
    for (const Layer* layer : order)
      for (const Piece& piece : layer->pieces)
        if (piece.text) piece.text->Populate(piece.textString, piece.settings);
    for (const Layer* layer : order)
      for (const Piece& piece : layer->pieces)
        if (piece.text && piece.text->IsStale()) stale = true;
    if (!stale) return;
  }
}

std::vector<Layer>& Layers() {
  static std::vector<Layer> layers;
  return layers;
}

// Reads the layers through pointers into the list, so nothing may add a layer while this runs.
void DrawLayers(GraphicsDevice& device) {
  std::vector<const Layer*> order;
  // Layers without pieces, such as those of layout events, are left out; with none left, the
  // device is not touched.
  for (const Layer& layer : Layers())
    if (!layer.pieces.empty()) order.push_back(&layer);
  if (order.empty()) return;
  // The sort must be stable to keep call order at equal depths: depths 0, 5, 0 draw as 5, first 0,
  // second 0, which puts the last call on top.
  std::stable_sort(order.begin(), order.end(), [](const Layer* a, const Layer* b) { return a->depth > b->depth; });

  LayOutTexts(order);
  static SpriteBatch batch;
  for (const Layer* layer : order) {
    for (const Piece& piece : layer->pieces) {
      const Rect& r = piece.rect;
      if (piece.text) {
        // The generator's corners run upper left, upper right, lower right, lower left, from the rectangle's
        // lower left.
        const auto& v = piece.text->vertices();
        // Taken after LayOutTexts has run, since laying out again may change both the vertices and
        // the state they are drawn with.
        const DrawState state = piece.text->drawState();
        for (size_t i = 0; i + 3 < v.size(); i += 4) {
          if (v[i].position.x == v[i + 1].position.x) continue;  // an empty quad at the pen
          // Reorders the corners to lower left, upper left, upper right, lower right, the order
          // ClipQuad reads its opposite corners 0 and 2 from.
          std::array<Vertex2D, 4> q{v[i + 3], v[i], v[i + 1], v[i + 2]};
          for (Vertex2D& corner : q) {
            corner.position += Vector3(r.x, r.y, 0);
            corner.color = piece.color;
          }
          AddQuad(batch, q, piece.clip, state);
        }
        continue;
      }
      Texture2D* texture = piece.texture.Get();
      if (texture == nullptr) continue;
      AddQuad(batch,
              {{{{r.x, r.y, 0}, {0, 0}, piece.color},
                {{r.x, r.yMax(), 0}, {0, 1}, piece.color},
                {{r.xMax(), r.yMax(), 0}, {1, 1}, piece.color},
                {{r.xMax(), r.y, 0}, {1, 0}, piece.color}}},
              piece.clip, DrawState{.texture = texture});
    }
  }
  device.SetRenderTarget(nullptr);
  // One unit becomes one pixel with the origin at the lower left. The flush has to happen before
  // the old matrix is put back, or the quads would be drawn with the wrong projection.
  const Matrix4x4 before = device.viewProjection();
  device.SetViewProjection(
      Matrix4x4::Ortho(0, static_cast<float>(Screen::width()), 0, static_cast<float>(Screen::height()), -1000, 1000));
  batch.Flush(device);
  device.SetViewProjection(before);
}

/// After the frame's OnGUI calls: draws what the repaint event gave, when the frame is drawn, and forgets it.
void InstallHook() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // The list is cleared even when nothing can be drawn; otherwise layers would pile up and appear
  // in a later frame.
  World::Get().AddHook(FramePhase::GuiDraw, [] {
    GraphicsDevice* device = GraphicsDevice::Current();
    if (World::Get().drawing() && device != nullptr && device->window().CanDraw()) DrawLayers(*device);
    Layers().clear();
  });
}

/// The state of the OnGUI call under way, begun afresh for each call.
Layer& Current() {
  World& world = World::Get();
  if (!world.guiEvent())
    throw std::logic_error("GUI functions work only inside OnGUI; call them from a behaviour's OnGUI");
  InstallHook();
  std::vector<Layer>& layers = Layers();
  // A new call number starts a new layer with default colour, depth and enabled state. Adding one
  // can move the others in memory, so a returned reference must not be kept beyond its call.
  if (layers.empty() || layers.back().call != world.guiCall()) layers.push_back(Layer{.call = world.guiCall()});
  return layers.back();
}
}  // namespace

GuiEventType Gui::eventType() {
  // Called for its check: it throws outside OnGUI, before the empty event would be dereferenced.
  Current();
  return *World::Get().guiEvent();
}

Color Gui::color() { return Current().color; }

void Gui::SetColor(Color color) { Current().color = color; }

int Gui::depth() { return Current().depth; }

void Gui::SetDepth(int depth) { Current().depth = depth; }

bool Gui::enabled() { return Current().enabled; }

void Gui::SetEnabled(bool enabled) { Current().enabled = enabled; }

GuiSkin& Gui::skin() {
  static GuiSkin skin;
  return skin;
}

void Gui::DrawTexture(Rect position, Ref<Texture2D> texture) {
  Layer& layer = Current();
  // Current() comes before this test, so a call outside OnGUI throws even with a null texture.
  if (*World::Get().guiEvent() != GuiEventType::Repaint || !texture) return;
  layer.pieces.push_back({position, texture, layer.color});
}

void Gui::Label(Rect position, std::string_view text, const GuiStyle& style) {
  detail::GuiText(position, text, style, Color::white(), nullptr);
}

GuiSkin::GuiSkin() {
  label.padding = 4;
  label.fontSize = 26;
  button.alignment = TextAnchor::MiddleCenter;
  button.background = Color(0.29f, 0.31f, 0.57f, 1);
  button.fixedHeight = 96;
  toggle.fixedHeight = 64;
  toggle.fontSize = 26;
  box.alignment = TextAnchor::UpperLeft;
  box.background = Color(0, 0, 0, 0.35f);
  box.fontSize = 26;
  slider.fixedHeight = 64;
  slider.background = Color(0.29f, 0.31f, 0.57f, 1);
}

namespace detail {

namespace {
// Both directions overflow, so text is neither wrapped nor cut here; cutting is left to the
// piece's clip. The zero pivot puts the vertices' origin at the lower left, which DrawLayers
// relies on when it adds the rectangle's position.
TextGenerationSettings SettingsFor(const GuiStyle& style, Vector2 extents) {
  TextGenerationSettings s;
  s.fontSize = style.fontSize;
  s.alignment = style.alignment;
  s.richText = false;
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  s.generationExtents = extents;
  s.pivot = {0, 0};
  return s;
}
}  // namespace

void GuiFill(Rect rect, Color color, const Rect* clip) {
  Layer& layer = Current();
  // A fully transparent fill adds no piece, so controls can fill their background without testing
  // for one.
  if (*World::Get().guiEvent() != GuiEventType::Repaint || color.a <= 0) return;
  Piece piece{rect, &WhiteTexture(), color * layer.color};
  if (clip) piece.clip = *clip;
  layer.pieces.push_back(std::move(piece));
}

void GuiText(Rect rect, std::string_view text, const GuiStyle& style, Color tint, const Rect* clip) {
  Layer& layer = Current();
  if (*World::Get().guiEvent() != GuiEventType::Repaint || text.empty()) return;
  const float pad = style.padding;
  // The padding comes off all four sides: a width of 100 with padding 4 leaves 92. A rectangle
  // smaller than its padding gets size 0 rather than a negative one.
  const Rect inner(rect.x + pad, rect.y + pad, std::max(0.0f, rect.width - 2 * pad),
                   std::max(0.0f, rect.height - 2 * pad));
  Piece piece{inner, nullptr, style.textColor * tint * layer.color};
  piece.text = std::make_unique<TextGenerator>();
  piece.textString = std::string(text);
  piece.settings = SettingsFor(style, inner.size());
  // The style's clip is the whole rectangle, padding included. When the caller passes a clip as
  // well, the overlap of both applies; with neither, the text may run past its rectangle.
  std::optional<Rect> cut;
  if (style.clipping == TextClipping::Clip) cut = rect;
  if (clip)
    cut = cut ? Rect::MinMaxRect(std::max(cut->x, clip->x), std::max(cut->y, clip->y),
                                 std::min(cut->xMax(), clip->xMax()), std::min(cut->yMax(), clip->yMax()))
              : *clip;
  piece.clip = cut;
  layer.pieces.push_back(std::move(piece));
}

// Adds the padding that GuiText takes off again: a text 80 wide with padding 4 asks for 88 and is
// given 80 to stand in. The zero extents do no harm, because the settings let text overflow.
float GuiTextWidth(std::string_view text, const GuiStyle& style) {
  static TextGenerator measure;
  return measure.GetPreferredWidth(text, SettingsFor(style, {0, 0})) + 2 * style.padding;
}

}  // namespace detail

}  // namespace engine::ui
