/*
 * Keeps one listener list per event name and runs it when the event is triggered. The static calls
 * reach the scene's bus through a cached reference, which is searched for again once the cached
 * bus is gone. Entries appear on first registration, and triggering never creates one.
 */
#include "foundation/events/game_event_bus.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace foundation {

namespace {
constexpr const char* kNoBus =
    "GameEventBus: there is no event bus in the scene; add a GameEventBus component to one of its objects";
}

GameEventBus* GameEventBus::Instance() {
  if (GameEventBus* cached = instance_.Get()) return cached;
  GameEventBus* found = engine::FindObjectOfType<GameEventBus>();
  instance_ = found;
  if (!found) {
    engine::Debug::LogError(kNoBus);
    return nullptr;
  }
  // StartListening and TriggerEvent use the table without a null check, so it must exist before
  // the bus is handed out.
  found->Init();
  return found;
}

void GameEventBus::Init() {
  if (!table_) table_ = std::make_unique<Table>();
}

void GameEventBus::StartListening(GameEvent id, Handler handler) {
  GameEventBus* bus = Instance();
  if (!bus) return;
  std::string_view key = GameEventName(id);
  auto entry = bus->table_->find(key);
  // The id's first listener creates the entry; removing listeners later leaves it in place, so its
  // count is then no longer -1.
  if (entry == bus->table_->end()) entry = bus->table_->emplace(std::string(key), engine::Event<>()).first;
  entry->second.AddListener(std::move(handler));
}

void GameEventBus::StopListening(GameEvent id, const Handler& handler) {
  // Reads the cache directly, since Instance() would search the scenes and log an error when the
  // bus is already gone.
  GameEventBus* bus = instance_.Get();
  if (!bus || !bus->table_) return;
  auto entry = bus->table_->find(GameEventName(id));
  if (entry != bus->table_->end()) entry->second.RemoveListener(handler);
}

void GameEventBus::TriggerEvent(GameEvent id) {
  GameEventBus* bus = Instance();
  if (!bus) return;
  auto entry = bus->table_->find(GameEventName(id));
  if (entry == bus->table_->end()) return;
  // A copy: a handler may destroy the bus, and its table with it.
  engine::Event<> event = entry->second;
  event.Invoke();
}

int GameEventBus::ListenerCount(GameEvent id) const {
  if (!table_) return -1;
  auto entry = table_->find(GameEventName(id));
  return entry == table_->end() ? -1 : entry->second.ListenerCount();
}

}  // namespace foundation
