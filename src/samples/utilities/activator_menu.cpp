/*
 * Steps a menu through a list, activating the current object and deactivating the others, with
 * currentIndex carried from call to call.
 */
#include "samples/utilities/activator_menu.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/gui_text.h"

namespace samples {

namespace {
/// A checked element of a scene-supplied list.
template <class T>
T& At(std::vector<engine::Ref<T>>& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size())
    throw engine::IndexOutOfRangeError(fmt::format("index {} is outside a list of {}", index, list.size()));
  return *list[static_cast<size_t>(index)];
}
}  // namespace

void ActivatorMenu::Describe(engine::TypeInfo<ActivatorMenu>& type) {
  type.Field("label", &ActivatorMenu::label)
      .Field("objects", &ActivatorMenu::objects)
      .Field("currentIndex", &ActivatorMenu::currentIndex)
      .Method("ShowNext", &ActivatorMenu::ShowNext);
}

// Writes only the index and the label; active states are first set in ShowNext. An empty list
// throws here.
void ActivatorMenu::Start() {
  currentIndex = 0;
  label->text = At(objects, 0).name();
}

void ActivatorMenu::ShowNext() {
  // With three objects the index runs 0, 1, 2, 0. An empty list gives 0, which At rejects when the
  // label is set.
  currentIndex = currentIndex + 1 < static_cast<int>(objects.size()) ? currentIndex + 1 : 0;
  for (int i = 0; i < static_cast<int>(objects.size()); ++i) At(objects, i).SetActive(i == currentIndex);
  label->text = At(objects, currentIndex).name();
}

}  // namespace samples
