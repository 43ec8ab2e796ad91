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
}  // namespace

void AddLifetimeCommands(Player& player) {
  auto mark = std::make_shared<std::optional<Census>>();
  player.AddCommand("alive", "alive mark|check", [mark](Player&, const Player::Args& a, std::string& error) {
    if (a.size() == 2 && a[1] == "mark") {
      *mark = Census::Now();
      return true;
    }
    if (a.size() != 2 || a[1] != "check") return false;
    if (!*mark) {
      error = "nothing was marked";
      return false;
    }
    Census now = Census::Now();
    std::string grown = GrownLoads(**mark, now);
    if (now.objects <= (*mark)->objects && grown.empty()) return true;
    error = fmt::format("{} objects are alive, {} at the mark", now.objects, (*mark)->objects);
    if (!grown.empty()) error += "; held more often: " + grown;
    return false;
  });
  // What was shown after the mark came from what was resident: nothing rasterised from its source.
  auto rasterMark = std::make_shared<std::optional<engine::RasterCounts>>();
  player.AddCommand("raster", "raster mark|check", [rasterMark](Player&, const Player::Args& a, std::string& error) {
    if (a.size() == 2 && a[1] == "mark") {
      *rasterMark = engine::RasterCountsSoFar();
      return true;
    }
    if (a.size() != 2 || a[1] != "check") return false;
    if (!*rasterMark) {
      error = "nothing was marked";
      return false;
    }
    const engine::RasterCounts now = engine::RasterCountsSoFar();
    const int64_t glyphs = now.glyphs - (*rasterMark)->glyphs, pictures = now.pictures - (*rasterMark)->pictures;
    if (glyphs == 0 && pictures == 0) return true;
    error = fmt::format("{} glyphs and {} pictures were rasterised since the mark", glyphs, pictures);
    return false;
  });
  player.AddState([](Player&, StateWriter& w) {
    w.Add("alive", fmt::format("[{},{}]", engine::Object::LiveCount(), foundation::AssetLoader::HeldTotal()));
  });
}

}  // namespace playtest
