/*
 * Forwards the frame's two service moments; configuration is polled first, so its callbacks run
 * before file requests are polled.
 */
#include "engine/services/services.h"

#include "engine/services/analytics.h"
#include "engine/services/file_request.h"
#include "engine/services/player_prefs.h"
#include "engine/services/remote_config.h"

namespace engine {

void Services::Poll() {
  RemoteConfig::Poll();
  FileRequest::Poll();
}

void Services::Flush() {
  PlayerPrefs::Save();
  Analytics::Flush();
}

}  // namespace engine
