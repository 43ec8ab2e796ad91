#pragma once
// A text that shows small pictures inside itself and has clickable links. Icon names written in the text become
// inline quads the size of the font; after the text is laid out, a pooled child image showing the icon's sprite is
// put where each quad is. Link markup, <link=NAME>visible text</link>, is drawn in the link colour; a click
// inside the link's characters raises `linkClicked` with its name. With a selectable on the same object the icons
// take its normal and highlighted colours. Images no longer needed are hidden at once and destroyed in a later
// frame.
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace engine::ui {
class Image;
class Selectable;
}  // namespace engine::ui

namespace ui_graphics {

/// An icon that the text may name.
struct IconDefinition {
  static void Describe(engine::RecordInfo<IconDefinition>& r);
  /// The word that stands for the icon in the text.
  std::string iconName;
  engine::Ref<engine::Sprite> sprite;
  /// Added to the icon's position, in local units.
  engine::Vector2 offset;
  /// In font sizes times `iconSizeScale`.
  engine::Vector2 size{1, 1};
};

class IconRichText : public engine::ui::Text,
                     public engine::ui::IPointerClickHandler,
                     public engine::ui::IPointerEnterHandler,
                     public engine::ui::IPointerExitHandler,
                     public engine::ui::IPointerUpHandler {
 public:
  static void Describe(engine::TypeInfo<IconRichText>& type);

  /// One link of the display text: its characters' vertices and the boxes they cover, one a line.
  struct LinkInfo {
    int firstVertex = 0;
    int lastVertex = 0;
    std::string linkName;
    std::vector<engine::Rect> hitBoxes;
  };

  void SetVerticesDirty() override;
  /// The text with icon names turned into quad tags and links into coloured text.
  std::string BuildDisplayText();
  /// Matches icons to pooled images, sizes and places them, and retires the images left over.
  void RefreshIconImages();
  /// The next display text makes the link list afresh.
  void RestartLinkScan();

  void OnPointerClick(engine::ui::PointerEventData& eventData) override;
  void OnPointerEnter(engine::ui::PointerEventData& eventData) override { TintIconsHighlighted(eventData); }
  void OnPointerUp(engine::ui::PointerEventData& eventData) override { TintIconsHighlighted(eventData); }
  void OnPointerExit(engine::ui::PointerEventData& eventData) override { TintIconsNormal(eventData); }
  void TintIconsHighlighted(engine::ui::PointerEventData& eventData);
  void TintIconsNormal(engine::ui::PointerEventData& eventData);

  const std::vector<engine::Ref<engine::ui::Image>>& iconImages() const { return iconImages_; }
  const std::vector<engine::Ref<engine::GameObject>>& retiredIconObjects() const { return retiredIconObjects_; }
  const std::vector<LinkInfo>& linkRegions() const { return linkRegions_; }
  const std::string& displayText() const { return displayText_; }

  std::vector<IconDefinition> iconTable;
  float iconSizeScale = 1;
  /// The colour written into every link's colour tag.
  std::string linkColorName = "#4da6ff";
  /// Added to every icon's position.
  engine::Vector2 iconPositionOffset{0, 0};
  /// Raised with a clicked link's name.
  engine::Event<std::string> linkClicked;

 public:
  void Start() override;
  void Update() override;

 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

 private:
  engine::ui::Image& MakeIconImage();
  /// Puts a retired image's object in the queue for the per-frame destroy pass.
  void Retire(engine::ui::Image& image);

  std::vector<engine::Ref<engine::ui::Image>> iconImages_;
  std::vector<engine::Ref<engine::GameObject>> retiredIconObjects_;
  bool retiredPending_ = false;
  std::mutex retireLock_;
  /// For each icon tag of the display text: 4 x its code point index + 3, the lower left of its quad.
  std::vector<int> iconVertexIndices_;
  std::string displayText_;
  engine::Ref<engine::ui::Selectable> ownerControl_;
  engine::Ref<engine::ui::Selectable> tintSource_;
  /// Icon centres found by the last mesh build, in local space, and whether each icon was on a line shown.
  std::vector<engine::Vector2> iconPositions_;
  std::vector<bool> iconShown_;
  std::string observedText_;
  bool rebuildLinks_ = true;
  std::vector<LinkInfo> linkRegions_;
};

}  // namespace ui_graphics
