/*
 * Flattens the objects under a canvas into one vertex array and one index array, cut into runs of
 * equal draw state. Build starts a walk in which Visit goes parent first, passing alpha, clip
 * rectangle and stencil depth down by value. Emit tints, transforms and clips each renderer's
 * mesh, and RunFor decides whether it extends the last run. Vertices are kept in canvas space and
 * indices count from their run's first vertex. Draw and AppendTo replay the finished runs, to the
 * device or into the scene's sprite batch.
 */
#include "engine/ui/canvas_batch.h"

#include <cmath>
#include <span>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"

namespace engine::ui {

namespace {
// Rectangles that do not meet give a zero size, not a negative one: 0 to 10 and 20 to 30 become 20
// to 20. Emit drops whatever has such a clip.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = Mathf::Max(a.xMin(), b.xMin()), y0 = Mathf::Max(a.yMin(), b.yMin());
  const float x1 = Mathf::Min(a.xMax(), b.xMax()), y1 = Mathf::Min(a.yMax(), b.yMax());
  return Rect::MinMaxRect(x0, y0, Mathf::Max(x0, x1), Mathf::Max(y0, y1));
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lrint(Mathf::Clamp01(v) * 255.0f)); }

/// Channel-wise product of bytes, exact for white.
Color32 Tint(Color32 c, Color32 t) {
  // Adding 127 before the division rounds to the nearest value, and 255 times any byte gives that
  // byte back.
  auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
  return {mul(c.r, t.r), mul(c.g, t.g), mul(c.b, t.b), mul(c.a, t.a)};
}

Vertex2D Lerp(const Vertex2D& a, const Vertex2D& b, float t) {
  Vertex2D v;
  v.position = Vector3::LerpUnclamped(a.position, b.position, t);
  v.uv = Vector2::LerpUnclamped(a.uv, b.uv, t);
  auto ch = [t](uint8_t p, uint8_t q) { return static_cast<uint8_t>(std::lrint(p + (q - p) * t)); };
  v.color = {ch(a.color.r, b.color.r), ch(a.color.g, b.color.g), ch(a.color.b, b.color.b), ch(a.color.a, b.color.a)};
  return v;
}

/// Keeps the part of `in` on the inner side of one edge of the clipping rectangle.
template <class Inside, class Cross>
void ClipEdge(const std::vector<Vertex2D>& in, std::vector<Vertex2D>& out, Inside inside, Cross cross) {
  // `out` is emptied first, so it must not be the same vector as `in`.
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    const Vertex2D& cur = in[i];
    // The first vertex is paired with the last, which closes the polygon.
    const Vertex2D& prev = in[(i + in.size() - 1) % in.size()];
    const bool curIn = inside(cur), prevIn = inside(prev);
    // The crossing is computed only for an edge with ends on opposite sides, so its divisor is not
    // zero. It goes in before `cur` to keep the corners in order.
    if (curIn != prevIn) out.push_back(Lerp(prev, cur, cross(prev, cur)));
    if (curIn) out.push_back(cur);
  }
}
}  // namespace

void CanvasBatch::Build(Canvas& canvas) {
  canvas_ = &canvas;
  worldToCanvas_ = canvas.transform().worldToLocalMatrix();
  depth_ = 0;
  // Clearing keeps the capacity, so later rebuilds can reuse the memory.
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  Visit(canvas.gameObject(), Walk{}, true);
  canvas_ = nullptr;
}

void CanvasBatch::Visit(GameObject& object, Walk walk, bool isRoot) {
  if (!object.activeInHierarchy()) return;
  Mask* mask = nullptr;
  RectMask2D* rectMask = nullptr;
  CanvasRenderer* renderer = nullptr;
  for (const auto& owned : object.components()) {
    Component* c = owned.get();
    if (auto* nested = GameObject::Cast<Canvas>(c)) {
      // Returning here leaves out the whole subtree. The canvas being built is exempt, or it would
      // skip itself.
      if (!isRoot && nested->isActiveAndEnabled() && nested->sortsItself()) return;  // it draws itself
    } else if (auto* group = GameObject::Cast<CanvasGroup>(c)) {
      // Nested groups multiply: 0.5 inside 0.5 gives 0.25. A group that ignores its parents starts
      // again from its own alpha.
      if (group->isActiveAndEnabled())
        walk.alpha = group->ignoreParentGroups() ? group->alpha() : walk.alpha * group->alpha();
    } else if (auto* m = GameObject::Cast<Mask>(c)) {
      if (m->MaskEnabled()) mask = m;
    } else if (auto* r = GameObject::Cast<RectMask2D>(c)) {
      if (r->IsActive()) rectMask = r;
    } else if (auto* cr = GameObject::Cast<CanvasRenderer>(c)) {
      renderer = cr;
    }
  }

  // The object is drawn with `walk` and its children with `inner`, so its own masks affect only
  // what is below it.
  Walk inner = walk;
  bool pushed = false;
  if (renderer && renderer->on()) {
    renderer->absoluteDepth_ = depth_++;
    renderer->clippedAway_ = false;
    StencilState stencil;
    // The depth is one byte, so a mask at depth 255 adds no level; one more would wrap to 0.
    if (mask && walk.stencilDepth < 255) {
      inner.stencilDepth = static_cast<uint8_t>(walk.stencilDepth + 1);
      stencil = {StencilOp::Push, inner.stencilDepth, mask->showMaskGraphic()};
      pushed = true;
    } else if (renderer->maskable() && walk.stencilDepth > 0) {
      stencil = {StencilOp::Test, walk.stencilDepth, true};
    }
    Emit(*renderer, walk, stencil, pushed && !mask->showMaskGraphic());
  }
  if (rectMask) {
    // Taken in canvas space, where Emit compares it with the transformed vertices. It applies even
    // if the object has no renderer.
    const Rect r = rectMask->CanvasRect(worldToCanvas_);
    inner.clip = walk.clip ? Intersect(*walk.clip, r) : r;
  }
  const auto& children = object.children();
  for (size_t i = 0; i < children.size(); ++i) Visit(*children[i], inner, false);
  // The pop follows the children, whose stencil tests need the mark in place. It repeats the
  // push's mesh and walk, so nested masks unwind from the inside out.
  if (pushed) Emit(*renderer, walk, {StencilOp::Pop, inner.stencilDepth, false}, !mask->showMaskGraphic());
}

CanvasBatch::Run& CanvasBatch::RunFor(const DrawState& state, const CanvasRenderer& renderer) {
  // Only the last run is compared, since joining an earlier one would change what covers what. Two
  // equal states, a different one and the first again make three runs.
  if (!runs_.empty() && runs_.back().state == state) return runs_.back();
  Run& run = runs_.emplace_back();
  run.state = state;
  run.firstVertex = static_cast<uint32_t>(vertices_.size());
  run.firstIndex = static_cast<uint32_t>(indices_.size());
  // Kept beside the plain pointer in `state`, so that drawing can tell when the material is gone.
  run.material = renderer.material_;
  run.texture = renderer.texture_;
  run.alphaTexture = renderer.alphaTexture_;
  return run;
}

void CanvasBatch::Emit(CanvasRenderer& r, const Walk& walk, StencilState stencil, bool maskHidden) {
  if (r.vertices_.empty() || r.indices_.empty()) return;
  const bool maskOp = stencil.op == StencilOp::Push || stencil.op == StencilOp::Pop;
  // A mask that is not seen shapes its stencil with its picture's alpha alone; the pop that ends a mask uses the
  // same tint as its push, so that it clears exactly the pixels the push marked.
  Color tint = r.color_;
  tint.a *= walk.alpha;
  if (maskHidden) tint = Color::white();
  // Invisible renderers are left out, but a mask with zero alpha still has to work on the stencil.
  if (!maskOp && tint.a <= 0) return;
  const Color32 tint32(Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a));
  const bool white = tint32 == Color32(255, 255, 255, 255);

  const Matrix4x4 toCanvas = worldToCanvas_ * r.transform().localToWorldMatrix();
  scratch_.resize(r.vertices_.size());
  float x0 = Mathf::Infinity, y0 = Mathf::Infinity, x1 = Mathf::NegativeInfinity, y1 = Mathf::NegativeInfinity;
  for (size_t i = 0; i < r.vertices_.size(); ++i) {
    const Vertex2D& v = r.vertices_[i];
    Vertex2D& out = scratch_[i];
    out.position = toCanvas.MultiplyPoint3x4(v.position);
    out.uv = v.uv;
    out.color = white ? v.color : Tint(v.color, tint32);
    x0 = Mathf::Min(x0, out.position.x);
    y0 = Mathf::Min(y0, out.position.y);
    x1 = Mathf::Max(x1, out.position.x);
    y1 = Mathf::Max(y1, out.position.y);
  }

  const Rect* clip = walk.clip && r.maskable_ ? &*walk.clip : nullptr;
  // The bounding box is enough to reject a mesh. A push and its pop have the same box and clip, so
  // both are dropped or neither is.
  if (clip && (x1 < clip->xMin() || x0 > clip->xMax() || y1 < clip->yMin() || y0 > clip->yMax() || clip->width <= 0 ||
               clip->height <= 0)) {
    if (!maskOp) r.clippedAway_ = true;
    return;
  }
  const bool wholly = !clip || (x0 >= clip->xMin() && x1 <= clip->xMax() && y0 >= clip->yMin() && y1 <= clip->yMax());

  DrawState state;
  state.material = r.material_.Get();
  state.texture = r.texture_.get();
  state.alphaTexture = r.alphaTexture_.get();
  state.blend = BlendMode::Alpha;
  state.stencil = stencil;
  // Has to come before any vertices are added, because a new run takes its start from the current
  // array sizes.
  Run& run = RunFor(state, r);
  if (wholly) {
    // Rebases the mesh's indices onto the run: if it began at vertex 100 and the array now holds
    // 104, the base is 4 and index 2 becomes 6.
    const auto base = static_cast<uint32_t>(vertices_.size()) - run.firstVertex;
    vertices_.insert(vertices_.end(), scratch_.begin(), scratch_.end());
    for (uint32_t index : r.indices_) indices_.push_back(base + index);
  } else {
    for (size_t i = 0; i + 2 < r.indices_.size(); i += 3)
      AddClippedTriangle(scratch_[r.indices_[i]], scratch_[r.indices_[i + 1]], scratch_[r.indices_[i + 2]], *clip);
  }
  // Clipping can remove every triangle, which may leave a run with no indices; Draw and AppendTo
  // skip those.
  run.vertexCount = static_cast<uint32_t>(vertices_.size()) - run.firstVertex;
  run.indexCount = static_cast<uint32_t>(indices_.size()) - run.firstIndex;
}

void CanvasBatch::AddClippedTriangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, const Rect& clip) {
  polygon_.assign({a, b, c});
  const float left = clip.xMin(), right = clip.xMax(), bottom = clip.yMin(), top = clip.yMax();
  // Gives the fraction of the way from `p` to `q` at which the edge lies: from 0 to 10 with the
  // edge at 4, it is 0.4.
  auto crossX = [](float edge) {
    return
        [edge](const Vertex2D& p, const Vertex2D& q) { return (edge - p.position.x) / (q.position.x - p.position.x); };
  };
  auto crossY = [](float edge) {
    return
        [edge](const Vertex2D& p, const Vertex2D& q) { return (edge - p.position.y) / (q.position.y - p.position.y); };
  };
  // The four passes swap two buffers, each reading what the one before wrote, and the result ends
  // in `polygon_`.
  ClipEdge(
      polygon_, clipped_, [left](const Vertex2D& v) { return v.position.x >= left; }, crossX(left));
  ClipEdge(
      clipped_, polygon_, [right](const Vertex2D& v) { return v.position.x <= right; }, crossX(right));
  ClipEdge(
      polygon_, clipped_, [bottom](const Vertex2D& v) { return v.position.y >= bottom; }, crossY(bottom));
  ClipEdge(
      clipped_, polygon_, [top](const Vertex2D& v) { return v.position.y <= top; }, crossY(top));
  if (polygon_.size() < 3) return;
  const Run& run = runs_.back();
  const auto first = static_cast<uint32_t>(vertices_.size()) - run.firstVertex;
  vertices_.insert(vertices_.end(), polygon_.begin(), polygon_.end());
  // The clipped shape is convex, so a fan from its first corner covers it: five corners give
  // 0-1-2, 0-2-3 and 0-3-4.
  for (uint32_t i = 1; i + 1 < polygon_.size(); ++i) {
    indices_.push_back(first);
    indices_.push_back(first + i);
    indices_.push_back(first + i + 1);
  }
}

void CanvasBatch::Draw(GraphicsDevice& device, const Matrix4x4& viewProjection) const {
  if (runs_.empty()) return;
  // Put back after the loop, so that later drawing keeps the matrix it had.
  const Matrix4x4 saved = device.viewProjection();
  device.SetViewProjection(viewProjection);
  for (const Run& run : runs_) {
    if (run.indexCount == 0) continue;
    if (run.state.material && !run.material) continue;  // its material was destroyed since the list was built
    device.Draw(std::span<const Vertex2D>(vertices_.data() + run.firstVertex, run.vertexCount),
                std::span<const uint32_t>(indices_.data() + run.firstIndex, run.indexCount), run.state);
  }
  device.SetViewProjection(saved);
}

std::optional<Bounds> CanvasBatch::bounds() const {
  if (vertices_.empty()) return std::nullopt;
  // Seeded from a real vertex, which is why the empty list returns above.
  Vector3 mn = vertices_.front().position, mx = mn;
  for (const Vertex2D& v : vertices_) {
    mn = Vector3::Min(mn, v.position);
    mx = Vector3::Max(mx, v.position);
  }
  Bounds b;
  b.SetMinMax(mn, mx);
  return b;
}

void CanvasBatch::AppendTo(SpriteBatch& batch, const Matrix4x4& toWorld, std::vector<Vertex2D>& scratch) const {
  for (const Run& run : runs_) {
    if (run.indexCount == 0 || (run.state.material && !run.material)) continue;
    // Works on a copy, so the stored list stays in canvas space and can be placed anew when the
    // canvas moves.
    scratch.assign(vertices_.begin() + run.firstVertex, vertices_.begin() + run.firstVertex + run.vertexCount);
    for (Vertex2D& v : scratch) v.position = toWorld.MultiplyPoint3x4(v.position);
    batch.AddMesh(scratch, std::span<const uint32_t>(indices_.data() + run.firstIndex, run.indexCount), run.state);
  }
}

}  // namespace engine::ui
