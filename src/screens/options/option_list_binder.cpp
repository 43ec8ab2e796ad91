/*
 * Fills the option list from its data file and shows the rows the player's progress has unlocked.
 * Bind loads the entries, sets the container and then calls ShowRow, which relies on both; rows
 * and entries share one index.
 */
#include "screens/options/option_list_binder.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "foundation/data/data_file_loader.h"
#include "foundation/progress/game_manager.h"

namespace screens {

void OptionListBinder::Describe(engine::TypeInfo<OptionListBinder>& type) {
  type.Field("rows", &OptionListBinder::rows).Method("Bind", &OptionListBinder::Bind);
}

void OptionListBinder::Bind() {
  std::optional<OptionListFile> file = foundation::DataFileLoader::LoadWithPrefix<OptionListFile>(kDataFile, false);
  if (!file) throw engine::NullReferenceError("the option list's data file could not be read");
  entries = file->entries;
  // Stops before any row is shown, since ShowRow indexes both lists with the same number.
  if (rows.size() != entries.size()) {
    engine::Debug::LogError(std::string(kCountMismatch), gameObject().DebugPath());
    return;
  }
  container = transform().Find(kContainerPath);
  ShowRow(0);
  foundation::ProgressQueries& progress = foundation::GameManager::Instance()->ProgressQueries();
  // Each row is tested by itself: with level 2 of world 0 unlocked but not level 3, row 3 shows
  // and row 1 does not.
  for (const RowUnlock& unlock : kUnlocks)
    if (progress.IsLevelUnlocked(unlock.world, unlock.level)) ShowRow(unlock.row);
  engine::Ref<engine::Transform> box = container;
  // Row 0 is always moved into the container first, so there is a last child to take.
  engine::Ref<engine::Transform> last = &box->GetChild(box->childCount() - 1);
  engine::Ref<engine::Transform> decoration = last->Find(kLastRowDecoration);
  decoration->gameObject().SetActive(false);
}

void OptionListBinder::ShowRow(int index) {
  const size_t i = static_cast<size_t>(index);
  engine::Ref<engine::GameObject> row = rows[i];
  row->SetActive(true);
  engine::Ref<engine::Transform> title = row->transform().Find(kTitlePath);
  engine::Ref<engine::ui::Text>(title->GetComponent<engine::ui::Text>())->SetText(entries[i].title);
  engine::Ref<engine::Transform> text = row->transform().Find(kTextPath);
  engine::Ref<engine::ui::Text>(text->GetComponent<engine::ui::Text>())->SetText(entries[i].text);
  row->transform().SetParent(container.Get(), true);
}

}  // namespace screens
