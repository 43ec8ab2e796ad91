/*
 * Base for drawn UI elements: it turns a rectangle, colour and material into what a CanvasRenderer
 * draws. Setters and engine callbacks only set dirty flags and register with CanvasUpdateRegistry;
 * Rebuild does the work in the PreRender step, geometry before material. Components on the same
 * object can alter both results through the modifier interfaces. OnEnable finds the canvas and
 * marks everything dirty, which picks up changes made while inactive, and OnDisable takes the
 * graphic out of the canvas and the registry.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/graphics/image.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/i_canvas_raycast_filter.h"
#include "engine/ui/i_material_modifier.h"
#include "engine/ui/i_mesh_modifier.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/vertex_helper.h"

namespace engine::ui {

namespace {
/// Vertex helpers reused by mesh generation, one for each level of a generation that starts another.
struct Scratch {
  // Entry i of both lists serves nesting level i, so they must grow together. Holding pointers
  // keeps an outer level's helper and mesh in place when a nested level makes the lists grow.
  std::vector<std::unique_ptr<VertexHelper>> helpers;
  std::vector<std::unique_ptr<Mesh>> meshes;
  // How many generations are under way, which is also the index the next one uses.
  size_t depth = 0;
};
// One instance serves all graphics without a lock, so meshes must be generated on one thread at a
// time.
Scratch& Shared() {
  static Scratch scratch;
  return scratch;
}
}  // namespace

void Graphic::Describe(TypeInfo<Graphic>& type) {
  // Registered with its setter, so a colour written through the property can mark the vertices
  // dirty.
  type.Property("color", &Graphic::color, &Graphic::SetColor)
      .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget)
      .Field("raycastPadding", &Graphic::raycastPadding)
      .Field("material", &Graphic::material_);
}

// Callers share this one instance, so changing it affects everything drawn with it.
Material& Graphic::defaultGraphicMaterial() {
  static Material* material = [] {
    auto* m = new Material(Shader::Sprite());  // lives for the whole run
    m->SetName("Default UI Material");
    return m;
  }();
  return *material;
}

const std::shared_ptr<Texture2D>& Graphic::whiteTexture() {
  static const std::shared_ptr<Texture2D> texture = [] {
    auto t = std::make_shared<Texture2D>(engine::Image(1, 1, Color32(255, 255, 255, 255)),
                                         TextureSettings{.keepPixels = true});
    t->SetName("UI white");
    return t;
  }();
  return texture;
}

RectTransform& Graphic::rectTransform() const {
  auto* rt = rectTransformOrNull();
  if (!rt) rt = &gameObject().AddComponent<RectTransform>();
  return *rt;
}

Canvas* Graphic::canvas() const { return canvas_.Get(); }

// Finds or adds the renderer on first use and remembers it. Being const does not stop it from
// adding a component to the object.
CanvasRenderer& Graphic::canvasRenderer() const {
  if (CanvasRenderer* r = renderer_.Get()) return *r;
  CanvasRenderer* r = GetComponent<CanvasRenderer>();
  if (!r) r = &gameObject().AddComponent<CanvasRenderer>();
  renderer_ = r;
  return *r;
}

int Graphic::depth() const { return canvasRenderer().absoluteDepth(); }

Material* Graphic::material() const {
  Material* own = material_.Get();
  return own ? own : defaultMaterial();
}

void Graphic::SetMaterial(Material* material) {
  // Passing the owned material again does not return early, so it still marks the material dirty.
  if (material == material_.Get() && (!material || material != ownedMaterial_.get())) return;
  material_ = material;
  // Ownership is dropped only after material_ points elsewhere, so material_ is not left on a
  // freed material.
  if (material != ownedMaterial_.get()) ownedMaterial_.reset();
  SetMaterialDirty();
}

// Shares ownership, unlike the raw pointer overload, whose caller must keep the material alive.
void Graphic::SetMaterial(std::shared_ptr<Material> material) {
  // Taken before the move, which leaves the parameter empty.
  Material* raw = material.get();
  ownedMaterial_ = std::move(material);
  material_ = raw;
  SetMaterialDirty();
}

// Modifiers run in component order, each receiving the previous one's result. One that returns
// null leaves the material as it was, and disabled behaviours are skipped.
Material* Graphic::materialForRendering() const {
  Material* m = material();
  for (const auto& c : gameObject().components()) {
    auto* modifier = dynamic_cast<IMaterialModifier*>(c.get());
    if (!modifier) continue;
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
    if (Material* modified = modifier->GetModifiedMaterial(m)) m = modified;
  }
  return m;
}

void Graphic::SetColor(Color color) {
  if (color.Equals(color_)) return;
  color_ = color;
  // OnPopulateMesh writes the colour into the vertices, so a change needs new geometry but not a
  // new material.
  SetVerticesDirty();
}

void Graphic::SetRaycastTarget(bool value) { raycastTarget_ = value; }

void Graphic::Awake() {
  if (!rectTransformOrNull()) gameObject().AddComponent<RectTransform>();
  canvasRenderer();
}

void Graphic::OnEnable() {
  CacheCanvas();
  canvasRenderer().SetOn(true);
  RefreshMaskable();
  SetAllDirty();
}

void Graphic::OnDisable() {
  if (Canvas* c = canvas_.Get()) c->UnregisterGraphic(*this);
  CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
  // Reads the remembered renderer directly, because canvasRenderer() would add one if it were
  // missing.
  if (CanvasRenderer* r = renderer_.Get()) {
    r->Clear();
    r->SetOn(false);
  }
  // Calls the rebuilder directly, since SetLayoutDirty does nothing once IsActive is false.
  if (auto* rt = rectTransformOrNull()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
  StopCoroutine(tween_);
}

void Graphic::OnDestroy() {
  if (Canvas* c = canvas_.Get()) c->UnregisterGraphic(*this);
  CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
}

// Registers even when the canvas is unchanged, so RegisterGraphic has to accept a graphic it
// already holds.
void Graphic::CacheCanvas() {
  Canvas* next = Canvas::NearestTo(gameObject());
  Canvas* previous = canvas_.Get();
  if (previous && previous != next) previous->UnregisterGraphic(*this);
  canvas_ = next;
  if (next && isActiveAndEnabled()) next->RegisterGraphic(*this);
  canvasRenderer().SetCanvas(next);
}

void Graphic::RefreshMaskable() { canvasRenderer().SetMaskable(IsMaskable()); }

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

// Like the two setters below, does nothing while inactive; OnEnable marks everything again.
void Graphic::SetLayoutDirty() {
  if (!IsActive()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
  onDirtyLayout.Invoke();
}

void Graphic::SetVerticesDirty() {
  if (!IsActive()) return;
  vertsDirty_ = true;
  CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this);
  onDirtyVertices.Invoke();
}

void Graphic::SetMaterialDirty() {
  if (!IsActive()) return;
  materialDirty_ = true;
  CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this);
  onDirtyMaterial.Invoke();
}

void Graphic::OnRectTransformDimensionsChange() {
  if (!gameObject().activeInHierarchy()) return;
  SetVerticesDirty();
  // A size change made by the layout pass itself needs new vertices, but must not ask for yet
  // another layout.
  if (!CanvasUpdateRegistry::IsRebuildingLayout()) SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() {
  if (!IsActive()) return;
  CacheCanvas();
  SetAllDirty();
}

void Graphic::OnCanvasHierarchyChanged() { CacheCanvas(); }

// The callback does not say which properties changed, so everything is marked.
void Graphic::OnDidApplyAnimationProperties() { SetAllDirty(); }

void Graphic::Rebuild(CanvasUpdate update) {
  if (update != CanvasUpdate::PreRender || !IsActive()) return;
  if (vertsDirty_) {
    // Cleared before the update, so that a change made during it sets the flag again and is not
    // lost.
    vertsDirty_ = false;
    UpdateGeometry();
  }
  if (materialDirty_) {
    materialDirty_ = false;
    UpdateMaterial();
  }
}

void Graphic::UpdateGeometry() { DoMeshGeneration(); }

void Graphic::UpdateMaterial() {
  if (!IsActive()) return;
  canvasRenderer().SetMaterial(materialForRendering(), mainTexture());
}

// Fills a shared helper with the base mesh, passes it through the enabled mesh modifiers and hands
// the result to the renderer. A modifier may cause another graphic to generate its mesh meanwhile;
// that one works a level deeper and leaves this helper alone.
void Graphic::DoMeshGeneration() {
  Scratch& scratch = Shared();
  // Depth rises by one at a time, so a single new entry is enough.
  if (scratch.helpers.size() <= scratch.depth) {
    scratch.helpers.push_back(std::make_unique<VertexHelper>());
    scratch.meshes.push_back(std::make_unique<Mesh>());
  }
  VertexHelper& vh = *scratch.helpers[scratch.depth];
  Mesh& mesh = *scratch.meshes[scratch.depth];
  ++scratch.depth;
  // Gives the level back on every way out, including an exception from a modifier.
  struct Leave {
    size_t& depth;
    ~Leave() { --depth; }
  } leave{scratch.depth};

  vh.Clear();
  const Rect r = rectTransform().rect();
  if (r.width >= 0 && r.height >= 0) OnPopulateMesh(vh);  // a rectangle turned inside out draws nothing
  const auto& components = gameObject().components();
  for (size_t i = 0; i < components.size(); ++i) {
    auto* modifier = dynamic_cast<IMeshModifier*>(components[i].get());
    if (!modifier) continue;
    if (auto* b = dynamic_cast<Behaviour*>(components[i].get()); b && !b->isActiveAndEnabled()) continue;
    // These modifiers work on a Mesh, so the vertices are copied out and back, which lets the next
    // modifier see the change.
    if (modifier->wantsMesh()) {
      vh.FillMesh(mesh);
      modifier->ModifyMesh(mesh);
      vh.SetFrom(mesh);
    } else {
      modifier->ModifyMesh(vh);
    }
  }
  canvasRenderer().SetMesh(vh);
  ++meshBuilds_;
}

// For a rectangle from (0, 0) to (100, 50) the corners are (0, 0), (0, 50), (100, 50) and (100,
// 0). The two triangles share the diagonal between vertices 0 and 2, and the texture coordinates
// span the full 0 to 1 range.
void Graphic::OnPopulateMesh(VertexHelper& vh) {
  const Rect r = GetPixelAdjustedRect();
  const Color32 c = color_;
  vh.AddVert(Vector3(r.xMin(), r.yMin(), 0), c, Vector2(0, 0));
  vh.AddVert(Vector3(r.xMin(), r.yMax(), 0), c, Vector2(0, 1));
  vh.AddVert(Vector3(r.xMax(), r.yMax(), 0), c, Vector2(1, 1));
  vh.AddVert(Vector3(r.xMax(), r.yMin(), 0), c, Vector2(1, 0));
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

// Asks the raycast filters on this object and its ancestors; one refusal rejects the point. The
// rectangle itself is not tested here.
bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) {
  if (!isActiveAndEnabled()) return false;
  bool ignoreParentGroups = false;
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    bool lastObject = false;
    for (const auto& owned : o->components()) {
      Component* c = owned.get();
      if (auto* cv = GameObject::Cast<Canvas>(c); cv && cv->isActiveAndEnabled() && cv->overrideSorting())
        lastObject = true;
      auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
      if (!filter) continue;
      if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
      if (auto* group = GameObject::Cast<CanvasGroup>(c)) {
        if (ignoreParentGroups) continue;
        // This group is still asked below, but canvas groups met after it are skipped. Other kinds
        // of filter further up still count.
        if (group->ignoreParentGroups()) ignoreParentGroups = true;
      }
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
    // A canvas with its own sorting ends the walk, but only after the remaining filters on its
    // object were asked.
    if (lastObject) break;
  }
  return true;
}

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
  Canvas* c = canvas();
  // A scale factor of 0 leaves no usable pixel grid, so the point is returned as it came.
  if (!c || !c->pixelPerfect || c->renderMode() == RenderMode::WorldSpace || c->scaleFactor() == 0) return point;
  return RectTransformUtility::PixelAdjustPoint(point, transform(), c->rootCanvas());
}

Rect Graphic::GetPixelAdjustedRect() const {
  Canvas* c = canvas();
  if (!c || !c->pixelPerfect || c->renderMode() == RenderMode::WorldSpace || c->scaleFactor() == 0)
    return rectTransform().rect();
  return RectTransformUtility::PixelAdjustRect(rectTransform(), c->rootCanvas());
}

// Fades the renderer's colour, not the color property. A channel group that is switched off keeps
// its current value: from (1, 0, 0, 0.5) to (0, 0, 1, 1), alpha alone ends at (1, 0, 0, 1) and RGB
// alone at (0, 0, 1, 0.5).
void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  if (!useRGB && !useAlpha) return;
  CanvasRenderer& r = canvasRenderer();
  const Color current = r.GetColor();
  Color to = target;
  if (!useRGB) to = Color(current.r, current.g, current.b, target.a);
  if (!useAlpha) to = target.WithAlpha(current.a);
  // Stops the running fade even if nothing new starts, so that two fades never write the colour in
  // turn. The new one begins from wherever the old one had got to.
  StopCoroutine(tween_);
  tween_ = {};
  if (current.Equals(to)) return;
  // Written as a negation so that a NaN duration also sets the colour at once.
  if (!(duration > 0) || !isActiveAndEnabled()) {
    r.SetColor(to);
    return;
  }
  tween_ = StartCoroutine(ColorTween(current, to, duration, ignoreTimeScale, useRGB, useAlpha));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // The white is ignored, because RGB is switched off.
  CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

// Time is added before the first write. A 0.5 s fade at 0.25 s a frame writes the halfway colour,
// then the full one. The flags are unused because the target already holds the kept channels.
Coroutine Graphic::ColorTween(Color from, Color to, float duration, bool ignoreTimeScale, bool, bool) {
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    canvasRenderer().SetColor(Color::Lerp(from, to, elapsed / duration));
    NextFrame frame;
    co_await frame;
  }
  // Ends on the exact target, whatever the last frame's length was.
  canvasRenderer().SetColor(to);
}

}  // namespace engine::ui
