#include "lifetime_commands.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/graphics/raster_counts.h"
#include "foundation/assets/asset_loader.h"

namespace playtest {

namespace {
struct Census {
  long long objects = 0;
  /// Unreleased keyed loads by asset name: an asset freed and loaded again has a new handle.
  std::map<std::string, int> loads;

  static Census Now() {
    Census census{static_cast<long long>(engine::Object::LiveCount()), {}};
    for (engine::ObjectHandle asset : foundation::AssetLoader::HeldLoads()) {
      engine::Object* object = engine::Object::Find(asset);
      ++census.loads[object ? object->name() : std::string("?")];
    }
    return census;
  }
};

/// The assets held more often now than at the mark, by name.
std::string GrownLoads(const Census& mark, const Census& now) {
  std::string names;
  for (const auto& [name, count] : now.loads) {
    auto before = mark.loads.find(name);
    int extra = count - (before == mark.loads.end() ? 0 : before->second);
    if (extra <= 0) continue;
    names += fmt::format("{}{} x{}", names.empty() ? "" : ", ", name, extra);
  }
  return names;
}

/// Adds "NAME mark|check": mark takes `take()`, check fails with `Compare(mark, now)`'s message when it is not empty.
template <class Snapshot, class Take, class Compare>
void AddMarkAndCheck(Player& player, const std::string& name, Take take, Compare compare) {
  auto mark = std::make_shared<std::optional<Snapshot>>();
  player.AddCommand(name, name + " mark|check",
                    [mark, take, compare](Player&, const Player::Args& a, std::string& error) {
                      if (a.size() == 2 && a[1] == "mark") {
                        *mark = take();
                        return true;
                      }
                      if (a.size() != 2 || a[1] != "check") return false;
                      if (!*mark) {
                        error = "nothing was marked";
                        return false;
                      }
                      error = compare(**mark, take());
                      return error.empty();
                    });
}
}  // namespace

void AddLifetimeCommands(Player& player) {
  AddMarkAndCheck<Census>(player, "alive", &Census::Now, [](const Census& mark, const Census& now) {
    std::string grown = GrownLoads(mark, now);
    if (now.objects <= mark.objects && grown.empty()) return std::string();
    std::string error = fmt::format("{} objects are alive, {} at the mark", now.objects, mark.objects);
    if (!grown.empty()) error += "; held more often: " + grown;
    return error;
  });
  // What was shown after the mark came from what was resident: nothing rasterised from its source.
  AddMarkAndCheck<engine::RasterCounts>(
      player, "raster", [] { return engine::RasterCountsSoFar(); },
      [](const engine::RasterCounts& mark, const engine::RasterCounts& now) {
        const int64_t glyphs = now.glyphs - mark.glyphs, pictures = now.pictures - mark.pictures;
        if (glyphs == 0 && pictures == 0) return std::string();
        return fmt::format("{} glyphs and {} pictures were rasterised since the mark", glyphs, pictures);
      });
  player.AddState([](Player&, StateWriter& w) {
    w.Add("alive", fmt::format("[{},{}]", engine::Object::LiveCount(), foundation::AssetLoader::HeldTotal()));
  });
}

}  // namespace playtest
