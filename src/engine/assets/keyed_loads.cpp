/*
 * Completes queued keyed loads from the frame loop and keeps the database's key counts in step
 * with them. Enqueue stamps a load with the current frame; Process picks the eligible ones and
 * Complete loads, counts and announces each. A count is given back through the load or through one
 * of its assets, and the ids in counted record what a load still owes.
 */
#include "engine/assets/keyed_loads.h"

#include <algorithm>

#include "engine/assets/asset_database.h"
#include "engine/assets/asset_hooks.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine::detail {

namespace {
/// A bound on chained loads within one phase; the rest wait for the next frame.
constexpr int kMaxPassesPerPhase = 64;
}  // namespace

KeyedLoads& KeyedLoads::Instance() {
  static KeyedLoads loads;
  return loads;
}

void KeyedLoads::Enqueue(const std::shared_ptr<KeyedLoad>& load) {
  InstallAssetHooks();
  load->requestFrame = Time::frameCount();
  pending_.push_back(load);
}

void KeyedLoads::Process() {
  for (int pass = 0; pass < kMaxPassesPerPhase && !pending_.empty(); ++pass) {
    const int64_t frame = Time::frameCount();
    const bool startsPending = World::Get().HasPendingStarts();
    std::vector<std::shared_ptr<KeyedLoad>> ready;
    // With Starts pending in frame 10, a load asked for in frame 10 stays queued and one from
    // frame 9 completes. Ready loads leave pending_ before any completes, because a continuation
    // may enqueue more and change the vector.
    std::erase_if(pending_, [&](const std::shared_ptr<KeyedLoad>& load) {
      if (startsPending && load->requestFrame >= frame) return false;
      ready.push_back(load);
      return true;
    });
    if (ready.empty()) return;
    for (const auto& load : ready) Complete(*load);
  }
}

void KeyedLoads::Complete(KeyedLoad& load) {
  if (load.released) {
    load.status = AsyncOperationStatus::Failed;
    load.error = "released before it completed";
  } else {
    AssetDatabase& db = AssetDatabase::Instance();
    std::string error;
    std::vector<AssetEntry*> entries;
    if (load.list) {
      entries = db.LoadKeyList(load.key, load.type, error);
    } else if (AssetEntry* entry = db.LoadKey(load.key, load.type, error)) {
      entries.push_back(entry);
    }
    // An empty list without an error is a success; a single load without an entry is a failure.
    if (entries.empty() && (!load.list || !error.empty())) {
      load.status = AsyncOperationStatus::Failed;
      load.error = error.empty() ? "the content could not be built" : error;
      Debug::LogError(fmt::format("loading key '{}' failed: {}", load.key, load.error));
    } else {
      for (AssetEntry* entry : entries) {
        db.AddKeyCount(*entry, 1);
        load.counted.push_back(entry->id);
        for (Object* o : entry->Objects()) load.results.emplace_back(o);
      }
      load.status = AsyncOperationStatus::Succeeded;
      holding_.push_back(load.weak_from_this());
    }
  }
  // Holds the load while handlers and resumed waiters run, even if they drop their handles.
  auto keep = load.shared_from_this();
  load.RaiseCompleted();
  auto done = load.done;
  done->Fire();
}

void KeyedLoads::Release(KeyedLoad& load) {
  if (load.released) return;
  load.released = true;
  AssetDatabase& db = AssetDatabase::Instance();
  for (uint64_t id : load.counted)
    if (AssetEntry* entry = db.Find(id)) db.AddKeyCount(*entry, -1);
  load.counted.clear();
}

// Takes the id out of the first unreleased load that counts it, so releasing that load later
// doesn't subtract twice. If two loads count one entry, keyCount goes from 2 to 1 here, and only
// the other load can still lower it.
void KeyedLoads::Release(const Object* asset) {
  AssetDatabase& db = AssetDatabase::Instance();
  AssetEntry* entry = db.EntryOf(asset);
  if (!entry) return;
  std::erase_if(holding_, [](const std::weak_ptr<KeyedLoad>& w) { return w.expired(); });
  for (const auto& weak : holding_) {
    auto load = weak.lock();
    auto it = std::find(load->counted.begin(), load->counted.end(), entry->id);
    if (load->released || it == load->counted.end()) continue;
    load->counted.erase(it);
    db.AddKeyCount(*entry, -1);
    return;
  }
  // The load's handles are all gone, but its count on the asset stays until a release.
  if (entry->keyCount > 0) db.AddKeyCount(*entry, -1);
}

// Dropped loads stay at status None, and no counts are given back; SetRoot clears the database
// right afterwards.
void KeyedLoads::Reset() {
  pending_.clear();
  holding_.clear();
}

}  // namespace engine::detail
