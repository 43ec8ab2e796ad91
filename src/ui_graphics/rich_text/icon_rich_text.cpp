/*
 * Rewrites the source text into display text, lets the base text lay that out, then reads vertex
 * positions back to place icon images and link boxes. BuildDisplayText records the vertex range of
 * each link, and RefreshIconImages records one vertex index for each icon tag and pairs the tags
 * with pooled images. OnPopulateMesh uses those records, so they must describe the text being
 * built; it then runs RefreshIconImages again to apply the new positions. The vertex arithmetic
 * rests on four vertices to a code point, markup characters included.
 */
#include "ui_graphics/rich_text/icon_rich_text.h"

#include <algorithm>
#include <regex>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/vertex_helper.h"

namespace ui_graphics {

using engine::Vector2;
using engine::Vector3;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::UIVertex;

namespace {

// An icon's inline quad: the name and the font size it was sized for.
constexpr std::string_view kIconTagOpen = "<quad name=";
constexpr std::string_view kIconTagMiddle = " size=";
constexpr std::string_view kIconTagClose = "/>";
constexpr std::string_view kColorOpen = "<color=";
constexpr std::string_view kColorOpenEnd = ">";
constexpr std::string_view kColorClose = "</color>";
constexpr const char* kIconImageName = "Icon";

/// One icon tag of the display text; group 1 is the icon's name.
const std::regex& IconTagPattern() {
  // Must keep matching the tag that BuildDisplayText assembles from the constants above. A name
  // holding a space or '>' does not match, so no image is made for it.
  static const std::regex pattern(R"(<quad name=([^ >]+) size=[0-9]+/>)");
  return pattern;
}

/// One link: group 1 is its name, group 2 its visible text (which may run over several lines).
const std::regex& LinkPattern() {
  // The lazy group ends at the first closing tag, so two links in one text stay two matches.
  // [\s\S] is used because '.' does not match a line break.
  static const std::regex pattern(R"(<link=([^>]*)>([\s\S]*?)</link>)");
  return pattern;
}

/// Every display text is built here; texts are built one at a time.
std::string& SharedBuilder() {
  static std::string builder;
  return builder;
}

/// Code points in UTF-8 text: the text engine gives one quad to each.
int CodePoints(std::string_view text) {
  // Skips UTF-8 continuation bytes (10xxxxxx): "é" is the two bytes C3 A9 and counts as one.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

void IconDefinition::Describe(engine::RecordInfo<IconDefinition>& r) {
  r.Field("iconName", &IconDefinition::iconName)
      .Field("sprite", &IconDefinition::sprite)
      .Field("offset", &IconDefinition::offset)
      .Field("size", &IconDefinition::size);
}

void IconRichText::Describe(engine::TypeInfo<IconRichText>& type) {
  type.Base<engine::ui::Text>()
      .Field("iconTable", &IconRichText::iconTable)
      .Field("iconSizeScale", &IconRichText::iconSizeScale)
      .Field("linkColorName", &IconRichText::linkColorName)
      .Field("iconPositionOffset", &IconRichText::iconPositionOffset)
      .Field("linkClicked", &IconRichText::linkClicked);
}

void IconRichText::SetVerticesDirty() {
  Text::SetVerticesDirty();
  RefreshIconImages();
}

void IconRichText::Start() {
  ownerControl_ = GetComponentInParent<engine::ui::Selectable>();
  // Inside a selectable the text must not catch the pointer, so an existing or added canvas group
  // stops blocking raycasts and the control behind receives them.
  if (ownerControl_) {
    auto* group = gameObject().GetComponent<engine::ui::CanvasGroup>();
    if (group == nullptr) group = &gameObject().AddComponent<engine::ui::CanvasGroup>();
    group->SetBlocksRaycasts(false);
  }
  tintSource_ = gameObject().GetComponent<engine::ui::Selectable>();
  RestartLinkScan();
  Text::Start();
}

// Update and BuildDisplayText both compare the text with this snapshot; whichever notices a change
// first resets the links, and the other then finds nothing to do.
void IconRichText::RestartLinkScan() {
  observedText_ = text();
  linkRegions_.clear();
  rebuildLinks_ = true;
}

std::string IconRichText::BuildDisplayText() {
  // Links are found again as soon as the text changes, so that they work before the next frame.
  if (text() != observedText_) RestartLinkScan();
  std::string& builder = SharedBuilder();
  builder.clear();

  // Icon names, in one pass: at each place the first definition whose name starts there wins, and an inserted
  // tag is never scanned again.
  std::string scratch;
  const std::string& source = text();
  const std::string size = std::to_string(static_cast<int>(fontSize()));
  for (size_t at = 0; at < source.size();) {
    const IconDefinition* found = nullptr;
    // Table order matters: with "go" listed ahead of "gold", the text "gold" becomes the tag for
    // "go" followed by "ld".
    for (const IconDefinition& icon : iconTable) {
      // An empty name would match everywhere and advance `at` by zero, so the loop would never
      // end.
      if (!icon.iconName.empty() && source.compare(at, icon.iconName.size(), icon.iconName) == 0) {
        found = &icon;
        break;
      }
    }
    if (found == nullptr) {
      scratch += source[at++];
      continue;
    }
    // For the name "gold" at font size 24.6 this adds <quad name=gold size=24/>; the size was cut
    // to whole digits, as the icon pattern requires.
    scratch.append(kIconTagOpen).append(found->iconName).append(kIconTagMiddle).append(size).append(kIconTagClose);
    at += found->iconName.size();
  }

  size_t from = 0;
  int builderLength = 0;
  size_t link = 0;
  for (auto it = std::sregex_iterator(scratch.begin(), scratch.end(), LinkPattern()); it != std::sregex_iterator();
       ++it) {
    const std::smatch& match = *it;
    const std::string_view before(scratch.data() + from, static_cast<size_t>(match.position(0)) - from);
    builder.append(before);
    builder.append(kColorOpen).append(linkColorName).append(kColorOpenEnd);
    builderLength += CodePoints(before) + CodePoints(kColorOpen) + CodePoints(linkColorName) + 1;
    const std::string visible = match.str(2);
    // Four vertices to a code point, last one inclusive. For "Hi <link=a>ok</link>" and the colour
    // #4da6ff, 3 + 7 + 7 + 1 = 18 code points come before "ok", giving vertices 72 to 79.
    const int first = 4 * builderLength, last = 4 * (builderLength + CodePoints(visible)) - 1;
    // For unchanged text only the vertex range is updated, so a link keeps its hit boxes, and
    // stays clickable, until the next mesh build measures them again.
    if (rebuildLinks_ || link >= linkRegions_.size()) {
      linkRegions_.push_back({first, last, match.str(1), {}});
    } else {
      linkRegions_[link].firstVertex = first;
      linkRegions_[link].lastVertex = last;
    }
    ++link;
    builder.append(visible).append(kColorClose);
    builderLength += CodePoints(visible) + CodePoints(kColorClose);
    from = static_cast<size_t>(match.position(0) + match.length(0));
  }
  rebuildLinks_ = false;
  builder.append(scratch, from);
  return builder;
}

void IconRichText::OnPopulateMesh(engine::ui::VertexHelper& vh) {
  std::string display = BuildDisplayText();
  // The base class lays out text_, so the display text stands in for the source during that one
  // call. The source has to be back before RefreshIconImages below, which would otherwise take the
  // display text for a new source and reset the links.
  std::string own = std::move(text_);
  text_ = std::move(display);
  Text::OnPopulateMesh(vh);
  text_ = std::move(own);

  // Icons on lines that were cut off have no inline quad: they are hidden, and the others are still placed.
  const auto& quads = cachedTextGenerator().inlineQuads();
  const int count = vh.currentVertCount();
  iconPositions_.clear();
  iconShown_.clear();
  UIVertex corner, start;
  for (size_t i = 0; i < iconVertexIndices_.size(); ++i) {
    const int e = iconVertexIndices_[i];
    // Undoes 4 x index + 3: vertex 15 belongs to character 3.
    const int charIndex = (e - 3) / 4;
    const bool shown = e < count && std::any_of(quads.begin(), quads.end(),
                                                [&](const engine::InlineQuad& q) { return q.charIndex == charIndex; });
    Vector2 centre;
    if (shown) {
      const Vector2 s =
          i < iconImages_.size() && iconImages_[i] ? iconImages_[i]->rectTransform().rect().size() : Vector2(0, 0);
      // The lower left corner has to be read before the quad is collapsed below. With the corner
      // at (10, 5) and an image of 20 x 20, the centre is (20, 15) before the offset.
      vh.PopulateUIVertex(corner, e);
      centre = Vector2(corner.position.x + 0.5f * s.x, corner.position.y + 0.5f * s.y) + iconPositionOffset;
      // The quad collapses onto its first corner, so nothing is drawn for it.
      vh.PopulateUIVertex(start, e - 3);
      for (int k = 0; k < 3; ++k) {
        vh.PopulateUIVertex(corner, e - k);
        corner.position = start.position;
        vh.SetUIVertex(corner, e - k);
      }
    }
    // Hidden icons get an entry too, so that index i means the same icon here and in iconImages_.
    iconPositions_.push_back(centre);
    iconShown_.push_back(shown);
  }
  iconVertexIndices_.clear();

  for (LinkInfo& info : linkRegions_) {
    info.hitBoxes.clear();
    // A link that lies wholly beyond the generated vertices keeps an empty box list and cannot be
    // clicked.
    if (info.firstVertex >= count) continue;
    UIVertex v;
    vh.PopulateUIVertex(v, info.firstVertex);
    Vector2 lo(v.position.x, v.position.y), hi = lo;
    for (int j = info.firstVertex; j < info.lastVertex && j < count; ++j) {
      vh.PopulateUIVertex(v, j);
      const Vector2 p(v.position.x, v.position.y);
      if (p.x < lo.x) {  // the link goes on at the start of a new line
        info.hitBoxes.emplace_back(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
        lo = hi = p;
      } else {
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
      }
    }
    info.hitBoxes.emplace_back(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
  }
  // The refresh made from SetVerticesDirty had only the previous build's positions; this one
  // applies those just measured.
  RefreshIconImages();
}

Image& IconRichText::MakeIconImage() {
  engine::GameObject& object = engine::GameObject::Create(kIconImageName);
  object.SetLayer(gameObject().layer());
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetParent(&rectTransform(), false);
  rect.SetLocalPosition(Vector3::zero());
  rect.SetLocalRotation(engine::Quaternion::identity());
  rect.SetLocalScale(Vector3::one());
  auto& image = object.AddComponent<Image>();
  image.SetRaycastTarget(false);  // clicks on an icon belong to the text
  return image;
}

void IconRichText::Retire(Image& image) {
  engine::GameObject& object = image.gameObject();
  // Deactivating hides the image at once; destruction is left to Update, because this can run in
  // the middle of a mesh build.
  object.SetActive(false);
  retiredIconObjects_.emplace_back(&object);
}

void IconRichText::RefreshIconImages() {
  displayText_ = BuildDisplayText();
  iconVertexIndices_.clear();
  const float fontUnits = iconSizeScale * fontSize();
  int codePoints = 0;
  size_t counted = 0;
  for (auto it = std::sregex_iterator(displayText_.begin(), displayText_.end(), IconTagPattern());
       it != std::sregex_iterator(); ++it) {
    const std::smatch& match = *it;
    // Counting resumes at the previous tag's start, so that tag's own characters are included.
    // With "Hi " and two adjacent 25-character tags, the icons are at code points 3 and 28, giving
    // vertices 15 and 115.
    codePoints +=
        CodePoints(std::string_view(displayText_).substr(counted, static_cast<size_t>(match.position(0)) - counted));
    counted = static_cast<size_t>(match.position(0));
    iconVertexIndices_.push_back(4 * codePoints + 3);
    // Images destroyed elsewhere are dropped first, so that every pool entry can be dereferenced
    // below. An empty pool then adopts images already among the children before any new one is
    // made.
    std::erase_if(iconImages_, [](const engine::Ref<Image>& image) { return !image; });
    if (iconImages_.empty())
      for (Image* image : gameObject().GetComponentsInChildren<Image>()) iconImages_.emplace_back(image);
    if (iconVertexIndices_.size() > iconImages_.size()) iconImages_.emplace_back(&MakeIconImage());

    const size_t k = iconVertexIndices_.size() - 1;
    Image& image = *iconImages_[k];
    const std::string name = match.str(1);
    Vector2 offset(0, 0);
    // The definition is read at every refresh, so its size and offset hold without adding up.
    auto definition = std::find_if(iconTable.begin(), iconTable.end(),
                                   [&](const IconDefinition& icon) { return icon.iconName == name; });
    // A quad tag typed directly into the text may name no definition; its image then keeps the
    // sprite and size it had.
    if (definition != iconTable.end()) {
      if (image.sprite() != definition->sprite.Get()) image.SetSprite(definition->sprite.Get());
      // With scale 1, font size 24 and a definition size of (1.5, 1), the image becomes 36 x 24.
      image.rectTransform().SetSizeDelta(Vector2(definition->size.x * fontUnits, definition->size.y * fontUnits));
      offset = definition->offset;
    }
    image.SetEnabled(true);
    // Before the first mesh build there are no positions, so a new image stays where it was
    // created until OnPopulateMesh refreshes again.
    if (k < iconPositions_.size()) {
      RectTransform& rect = image.rectTransform();
      // Anchored at the text's pivot, so the anchored position is the position in the text's local space.
      rect.SetAnchorMin(rectTransform().pivot());
      rect.SetAnchorMax(rectTransform().pivot());
      rect.SetAnchoredPosition(iconPositions_[k] + offset);
      image.SetEnabled(iconShown_[k]);
    }
  }

  const size_t used = iconVertexIndices_.size();
  for (size_t i = used; i < iconImages_.size(); ++i)
    if (iconImages_[i]) Retire(*iconImages_[i]);
  if (iconImages_.size() > used) iconImages_.resize(used);
  // A single retired object waits, inactive, until a second one joins it; the next Update then
  // destroys both.
  if (retiredIconObjects_.size() >= 2) retiredPending_ = true;
}

void IconRichText::Update() {
  {
    std::lock_guard<std::mutex> hold(retireLock_);
    if (retiredPending_) {
      for (const auto& object : retiredIconObjects_)
        if (object) engine::DestroyImmediate(object.Get());
      retiredIconObjects_.clear();
      retiredPending_ = false;
    }
  }
  // Clears the links of the old text, so a click cannot raise a name that the text may no longer
  // hold.
  if (text() != observedText_) RestartLinkScan();
}

void IconRichText::OnPointerClick(engine::ui::PointerEventData& eventData) {
  Vector2 local;
  // Brings the click into the text's local space, where the hit boxes were measured from the mesh
  // vertices.
  engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), eventData.position,
                                                                       eventData.pressEventCamera(), local);
  for (const LinkInfo& info : linkRegions_)
    for (const engine::Rect& box : info.hitBoxes)
      if (box.Contains(local)) {
        linkClicked.Invoke(info.linkName);
        // One click raises one link. Leaving at once also matters because a handler that changes
        // the text clears the list being looped over.
        return;
      }
}

void IconRichText::TintIconsHighlighted(engine::ui::PointerEventData&) {
  // Without an active selectable on this object the icons keep their present colour.
  if (iconImages_.empty() || !tintSource_ || !tintSource_->isActiveAndEnabled()) return;
  for (const auto& image : iconImages_)
    if (image) image->SetColor(tintSource_->colors().highlightedColor);
}

void IconRichText::TintIconsNormal(engine::ui::PointerEventData&) {
  const bool tinted = tintSource_ && tintSource_->isActiveAndEnabled();
  // Unlike the highlight, this always sets a colour: without an active selectable the icons take
  // the text's own.
  for (const auto& image : iconImages_)
    if (image) image->SetColor(tinted ? tintSource_->colors().normalColor : color());
}

}  // namespace ui_graphics
