#include "engine/ui/gui.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/platform/window.h"

namespace engine::ui {

namespace {
struct Piece {
  Rect rect;
  Ref<Texture2D> texture;  ///< Checked again when drawn: the texture may go before the frame is drawn.
  Color32 color;
};

/// One OnGUI call's state and drawing.
struct Layer {
  uint64_t call = 0;
  Color color = Color::white();
  int depth = 0;
  std::vector<Piece> pieces;
};

std::vector<Layer>& Layers() {
  static std::vector<Layer> layers;
  return layers;
}

void DrawLayers(GraphicsDevice& device) {
  std::vector<const Layer*> order;
  for (const Layer& layer : Layers())
    if (!layer.pieces.empty()) order.push_back(&layer);
  if (order.empty()) return;
  std::stable_sort(order.begin(), order.end(), [](const Layer* a, const Layer* b) { return a->depth > b->depth; });

  static SpriteBatch batch;
  for (const Layer* layer : order) {
    for (const Piece& piece : layer->pieces) {
      Texture2D* texture = piece.texture.Get();
      if (texture == nullptr) continue;
      const Rect& r = piece.rect;
      batch.AddQuad({{{{r.x, r.y, 0}, {0, 0}, piece.color},
                      {{r.x, r.yMax(), 0}, {0, 1}, piece.color},
                      {{r.xMax(), r.yMax(), 0}, {1, 1}, piece.color},
                      {{r.xMax(), r.y, 0}, {1, 0}, piece.color}}},
                    DrawState{.texture = texture});
    }
  }
  device.SetRenderTarget(nullptr);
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
  if (layers.empty() || layers.back().call != world.guiCall()) layers.push_back(Layer{.call = world.guiCall()});
  return layers.back();
}
}  // namespace

GuiEventType Gui::eventType() {
  Current();
  return *World::Get().guiEvent();
}

Color Gui::color() { return Current().color; }

void Gui::SetColor(Color color) { Current().color = color; }

int Gui::depth() { return Current().depth; }

void Gui::SetDepth(int depth) { Current().depth = depth; }

void Gui::DrawTexture(Rect position, Ref<Texture2D> texture) {
  Layer& layer = Current();
  if (*World::Get().guiEvent() != GuiEventType::Repaint || !texture) return;
  layer.pieces.push_back({position, texture, layer.color});
}

}  // namespace engine::ui
