/*
 * Keeps one table for the whole program, where a layer's position decides the drawing order and
 * its id stays fixed. SetLayers builds a new order, swaps it in and raises the version; the
 * lookups search the current order from the front.
 */
#include "engine/graphics/sorting_layer.h"

#include <algorithm>

namespace engine {

namespace {
struct Layer {
  std::string name;
  int id;
};
struct Table {
  std::vector<Layer> order{{std::string(SortingLayer::kDefaultName), SortingLayer::kDefaultID}};
  /// Every name ever seen, by id, so that ids survive a new table.
  std::vector<std::string> known{std::string(SortingLayer::kDefaultName)};
  uint32_t version = 1;
};
Table& TheTable() {
  static Table table;
  return table;
}

// An id is the name's index in `known`, which only grows, so no id is ever given to a second name.
int IdFor(Table& t, const std::string& name) {
  auto it = std::find(t.known.begin(), t.known.end(), name);
  if (it != t.known.end()) return static_cast<int>(it - t.known.begin());
  t.known.push_back(name);
  return static_cast<int>(t.known.size()) - 1;
}
}  // namespace

void SortingLayer::SetLayers(std::span<const std::string> names) {
  Table& t = TheTable();
  std::vector<Layer> order;
  auto add = [&](const std::string& name) {
    if (name.empty()) return;
    for (const Layer& l : order)
      if (l.name == name) return;
    // After {"Back", "Default", "Front"} the ids are 1, 0 and 2. A later {"Front"} gives the order
    // Default, Front: Front keeps id 2, and id 1 is no longer valid.
    order.push_back({name, IdFor(t, name)});
  };
  if (std::find(names.begin(), names.end(), kDefaultName) == names.end()) add(std::string(kDefaultName));
  for (const std::string& name : names) add(name);
  t.order = std::move(order);
  ++t.version;
}

std::vector<std::string> SortingLayer::layers() {
  std::vector<std::string> names;
  for (const Layer& l : TheTable().order) names.push_back(l.name);
  return names;
}

int SortingLayer::NameToID(std::string_view name) {
  for (const Layer& l : TheTable().order)
    if (l.name == name) return l.id;
  return -1;
}

bool SortingLayer::IsValid(int id) { return GetLayerValueFromID(id) >= 0; }

int SortingLayer::GetLayerValueFromID(int id) {
  const auto& order = TheTable().order;
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i].id == id) return static_cast<int>(i);
  return -1;
}

uint32_t SortingLayer::version() { return TheTable().version; }

}  // namespace engine
