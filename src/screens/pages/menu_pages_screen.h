#pragma once
// Scene 3: a menu of two pages of level cards. It names the pages, loads the card art all cards
// share, builds the first page, switches pages for the tabs, answers the back key and, on leaving,
// tells every card holder to hand its art back before it releases the shared art.
#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/task.h"
#include "engine/core/type_info.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "foundation/assets/theme_asset_group.h"

namespace screens {

class SaveDrivenPanel;

class MenuPagesScreen final : public engine::Behaviour {
 public:
  struct Entry {
    engine::Ref<engine::GameObject> page;
    std::string label;  ///< In the current language.
  };
  /// Called when the scene is left, before the shared art goes.
  using PageHandler = engine::Action<>;

  static void Describe(engine::TypeInfo<MenuPagesScreen>& type);

  void Start() override { (void)StartAsync(); }
  void Update() override { UpdateBackKey(); }
  void OnDestroy() override;

  engine::Task<> StartAsync();
  /// On Android the back key presses the back button, unless the blocking object is up or the shown page has
  /// its carousel open: that carousel answers the key itself, and one press does one thing.
  void UpdateBackKey();
  void HideAllPages();
  void ShowPage(int index);
  /// Leaves for the scene the menu was opened from.
  void Play();
  void RaiseAndRelease();

  foundation::ThemeAssetGroup* AssetGroup() const { return assetGroup.get(); }
  void AddPagesClosing(PageHandler handler);
  void RemovePagesClosing(const PageHandler& handler);
  int PagesClosingCount() const { return static_cast<int>(pagesClosing.load()->size()); }
  const std::array<Entry, 2>& Pages() const { return pages; }

  std::unique_ptr<foundation::ThemeAssetGroup> assetGroup;
  engine::Ref<engine::AudioSource> clickSource;
  engine::Ref<engine::ui::Text> pageLabel;
  engine::Ref<engine::GameObject> modeBar;
  engine::Ref<engine::GameObject> backBlockingObject;  ///< While active, the back key does nothing.
  engine::Ref<engine::ui::Button> backButton;
  engine::Ref<SaveDrivenPanel> firstPanel;
  std::array<Entry, 2> pages;

 private:
  /// Whether a shown page has its carousel open instead of its grid.
  bool CarouselShown() const;

  using HandlerList = std::vector<PageHandler>;
  std::atomic<std::shared_ptr<const HandlerList>> pagesClosing{std::make_shared<const HandlerList>()};
  bool leaving_ = false;
};

}  // namespace screens
