/*
 * Draws level names at random while steering away from recent picks. Init must run first, since it
 * copies the level table and fills the near and far lists for one world. Pick then rebuilds the
 * candidates, draws which list to use, lets Choose find an index and records the pair of list and
 * index in history. Choose reads that history to rule out repeats.
 */
#include "gameplay/level/world_content_picker.h"

#include <algorithm>

#include "engine/core/random.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/content_names.h"

namespace gameplay {

namespace {
/// Draws r in [0, n): up to kLastCandidateDraw from the current world, then the near list, then the far list.
constexpr int kLastCandidateDraw = 5;
// In worlds 3 on, r runs from 0 to 9: six draws in ten use the candidates, three (6 to 8) the near
// list and one (9) the far list. In worlds 1 and 2 it stops at 7, so the far list is out of reach.
constexpr int kFarDraw = 9;
constexpr int kDrawWithoutFar = 8;  ///< Worlds 1 and 2, which have no far list.
constexpr int kDrawWithFar = 10;    ///< Worlds 3 on.
constexpr int kFirstWorldWithFar = 3;
/// Second draw when the newest candidate is the asked level: below kKeepNewestDraw avoids the newest two.
constexpr int kSecondDraw = 9;
// The second draw runs from 0 to 8, so five draws in nine pass over the newest two.
constexpr int kKeepNewestDraw = 5;
/// In world 0, lists this short are drawn from freely.
constexpr size_t kShortList = 3;

void Append(std::vector<foundation::LevelNameEntry>& to, const foundation::LevelNameWorld& world) {
  to.insert(to.end(), world.levels.begin(), world.levels.end());
}
}  // namespace

void WorldContentPicker::Describe(engine::TypeInfo<WorldContentPicker>& type) {
  type.Method("Init", &WorldContentPicker::Init).Method("ResetHistory", &WorldContentPicker::ResetHistory);
}

void WorldContentPicker::Init(int w) {
  levelTable = foundation::GameManager::Instance()->LevelNameTable();
  world = w;
  ResetHistory();
  nearList.clear();
  farList.clear();
  const int count = static_cast<int>(levelTable.size());
  if (w == 1 && count > 0) Append(nearList, levelTable[0]);
  // For world 4 the near list holds worlds 0 and 3 and the far list worlds 1 and 2. For world 2
  // the far loop has nothing to add. The checks against count skip worlds the table lacks.
  if (w >= 2) {
    if (count > 0) Append(nearList, levelTable[0]);
    if (w - 1 < count) Append(nearList, levelTable[w - 1]);
    for (int k = 1; k <= w - 2 && k < count; ++k) Append(farList, levelTable[k]);
  }
}

void WorldContentPicker::ResetHistory() {
  history.clear();
  lastSource = kNone;
  lastIndex = -1;
}

bool WorldContentPicker::InHistory(int source, int index) const {
  return std::find(history.begin(), history.end(), std::pair{source, index}) != history.end();
}

bool WorldContentPicker::PickNear(int& index) {
  if (nearList.empty()) return false;
  index = Choose(static_cast<int>(nearList.size()), kNear);
  lastSource = kNear;
  return true;
}

std::string WorldContentPicker::Pick(int a) {
  std::string fallback(names::kUnknownLevelName);
  if (world < 0 || world >= static_cast<int>(levelTable.size())) return fallback;
  candidates.clear();
  for (const foundation::LevelNameEntry& entry : levelTable[world].levels) {
    // Stopping at the first higher number relies on the levels being sorted by number. Candidates
    // are thus a prefix of the world's list, so an index kept in history means the same level when
    // a later call asks for another one.
    if (entry.number > a) break;
    candidates.push_back(entry);
  }
  const int n = static_cast<int>(candidates.size());
  const bool newestIsAsked = n > 0 && candidates.back().number == a;

  // The first pick after a reset is the asked level itself, if the world lists it.
  if (lastSource == kNone && lastIndex == -1 && newestIsAsked) {
    lastSource = kCandidates;
    lastIndex = n - 1;
    history.emplace_back(lastSource, lastIndex);
    return candidates.back().name;
  }

  // World 0 keeps r at 0 and so uses its own candidates.
  int r = 0;
  if (world == 1 || world == 2) r = engine::Random::Range(0, kDrawWithoutFar);
  if (world >= kFirstWorldWithFar) r = engine::Random::Range(0, kDrawWithFar);

  std::string result;
  int index = 0;
  if (r <= kLastCandidateDraw) {
    if (n == 0) return fallback;
    bool chosen = false, fromNear = false;
    if (newestIsAsked) {
      const int r2 = engine::Random::Range(0, kSecondDraw);
      if (n >= 2 && (r2 < kKeepNewestDraw || LastPickWas(kCandidates, n - 1))) {
        // Passing n - 2 hides the two newest entries: with five candidates only indices 0 to 2 can
        // come up.
        index = Choose(n - 2, kCandidates);
        chosen = true;
      }
    }
    if (!chosen) {
      if ((static_cast<size_t>(n) <= kShortList && world == 0) || !newestIsAsked) {
        index = Choose(n, kCandidates);
      } else if (InHistory(kCandidates, n - 1)) {
        if (n - 2 > 0)
          index = Choose(n - 2, kCandidates);
        else
          fromNear = true;
      } else {
        index = n - 1;
        lastIndex = n - 1;
      }
    }
    if (fromNear) {
      if (!PickNear(index)) return fallback;
      result = nearList[index].name;
    } else {
      lastSource = kCandidates;
      result = candidates[index].name;
    }
  } else if (r < kFarDraw) {
    if (!PickNear(index)) return fallback;
    result = nearList[index].name;
  } else {
    if (farList.empty()) return fallback;
    index = Choose(static_cast<int>(farList.size()), kFar);
    lastSource = kFar;
    result = farList[index].name;
  }

  history.emplace_back(lastSource, lastIndex);
  if (history.size() > kHistoryLength) history.pop_front();
  return result;
}

int WorldContentPicker::Choose(int n, int s) {
  if (world == 0 && candidates.size() <= kShortList) {
    const int index = engine::Random::Range(0, std::max(n, 0));
    lastIndex = index;
    return index;
  }
  std::vector<int> open;
  open.reserve(static_cast<size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) open.push_back(i);
  for (const auto& [source, i] : history) {
    // Equal indices from different lists are different levels. With n = 4, s = 0 and a history of
    // (0, 1), (0, 3), (1, 2), indices 0 and 2 stay open.
    if (source != s) continue;
    if (auto it = std::find(open.begin(), open.end(), i); it != open.end()) open.erase(it);
  }
  if (open.empty()) return 0;
  const int index = open[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
  lastIndex = index;
  return index;
}

}  // namespace gameplay
