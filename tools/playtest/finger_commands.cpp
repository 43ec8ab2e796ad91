/*
 * Adds script commands that drive a finger and the accelerometer, and others that check objects
 * and data files. The press, move and release handlers share one record of the held finger: press
 * must come first, move carries on from the place last sent, and release frees the finger for the
 * next press. Each command that sends input then runs at least one frame, so that the game has
 * stepped with it before the next script line; the expect commands run none.
 */
#include "finger_commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/input_backend.h"
#include "engine/services/application.h"

namespace playtest {

namespace {

/// Its own finger, apart from the one that taps, drags and swipes use.
constexpr int64_t kHeldFinger = 7;
/// Pixels (or world units) by which `expect-at` may miss by default.
constexpr double kPositionTolerance = 1.0;

// `at` is the place last sent to the input backend. It has meaning only while `down` is true.
struct HeldFinger {
  bool down = false;
  engine::Vector2 at;
};

// One record for the whole process: the handlers capture nothing, so this static is what lets a
// press on one line be seen by a move on a later one.
HeldFinger& Held() {
  static HeldFinger finger;
  return finger;
}

// Reads two arguments in a row, X at `index` and Y right after it. `out` is written only when both
// parse.
bool Point(const Player::Args& a, size_t index, engine::Vector2& out, std::string& error) {
  double x, y;
  if (!NumberArg(a, index, x, error) || !NumberArg(a, index + 1, y, error)) return false;
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

}  // namespace

void AddFingerCommands(Player& player) {
  player.AddCommand("press", "press X Y", [](Player& p, const Player::Args& a, std::string& error) {
    engine::Vector2 at;
    if (!Point(a, 1, at, error)) return false;
    // A second press would overwrite the record of a finger that is still down under the same id.
    if (Held().down) {
      error = "a finger is already held: release it first";
      return false;
    }
    engine::InputBackend::FingerDown(kHeldFinger, at);
    Held() = {true, at};
    p.Frame();
    return true;
  });
  player.AddCommand("move", "move X Y S", [](Player& p, const Player::Args& a, std::string& error) {
    engine::Vector2 to;
    double seconds;
    if (!Point(a, 1, to, error) || !NumberArg(a, 3, seconds, error)) return false;
    if (!Held().down) {
      error = "no finger is held: press first";
      return false;
    }
    // Half a second at 60 frames a second makes 30 steps. A time of zero or less still makes one,
    // which jumps straight to the target and keeps the division below sound.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / p.frameSeconds())));
    const engine::Vector2 from = Held().at;
    for (int i = 1; i <= frames; ++i) {
      // Each step is taken from the fixed starting point, not from the last place, so rounding
      // does not build up and the last step, with a factor of 1, ends the drag at the target.
      Held().at = engine::Vector2::LerpUnclamped(from, to, static_cast<float>(i) / frames);
      engine::InputBackend::FingerMove(kHeldFinger, Held().at);
      p.Frame();
    }
    return true;
  });
  player.AddCommand("release", "release", [](Player& p, const Player::Args&, std::string& error) {
    if (!Held().down) {
      error = "no finger is held";
      return false;
    }
    // The finger lifts where it last was, so the release itself adds no movement.
    engine::InputBackend::FingerUp(kHeldFinger, Held().at);
    Held().down = false;
    p.Frame();
    return true;
  });
  player.AddCommand("tilt", "tilt X Y Z", [](Player& p, const Player::Args& a, std::string& error) {
    double v[3];
    if (!NumberArgs(a, v, error)) return false;
    engine::Input::SetAcceleration({static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])});
    p.Frame();
    return true;
  });
  player.AddCommand("expect-absent", "expect-absent NAME", [](Player&, const Player::Args& a, std::string& error) {
    if (a.size() < 2) {
      error = "expect-absent NAME: no active object has that name or path";
      return false;
    }
    // Absence is a failed lookup by FindNamed, the same one that expect-at uses to find its
    // object.
    if (!FindNamed(a[1])) return true;
    error = fmt::format("'{}' is there", a[1]);
    return false;
  });
  player.AddCommand(
      "expect-data-file", "expect-data-file PREFIX LINES", [](Player&, const Player::Args& a, std::string& error) {
        double lines;
        if (a.size() < 3 || !NumberArg(a, 2, lines, error)) {
          error =
              "expect-data-file PREFIX LINES: one file in the player's data folder has a name that starts with "
              "PREFIX, and it holds LINES lines";
          return false;
        }
        namespace fs = std::filesystem;
        std::vector<fs::path> found;
        std::error_code ec;
        // With the error code given, a folder that cannot be opened yields no entries instead of
        // throwing, and the check then fails with a count of 0 files.
        for (const auto& entry : fs::directory_iterator(engine::Application::PersistentDataPath(), ec))
          if (entry.is_regular_file() && entry.path().filename().string().starts_with(a[1])) found.push_back(entry);
        // Exactly one match is required: with two, the directory order, which is unspecified,
        // would choose the file to count.
        if (found.size() != 1) {
          error = fmt::format("{} files in the data folder start with '{}'", found.size(), a[1]);
          return false;
        }
        std::ifstream in(found.front(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Newline characters are what is counted: "a\nb\n" holds 2 lines, and a last line without
        // its newline adds none.
        const auto count = std::count(text.begin(), text.end(), '\n');
        if (count == static_cast<long>(lines)) return true;
        error = fmt::format("{} holds {} lines", found.front().filename().string(), count);
        return false;
      });
  player.AddCommand(
      "expect-at", "expect-at NAME X Y [TOLERANCE]", [](Player&, const Player::Args& a, std::string& error) {
        engine::Vector2 wanted;
        if (a.size() < 4 || !Point(a, 2, wanted, error)) {
          error =
              "expect-at NAME X Y [TOLERANCE]: the object NAME stands at (X, Y), in world units (screen pixels on "
              "an overlay canvas)";
          return false;
        }
        double tolerance = kPositionTolerance;
        // The default stands only when no tolerance is given; one that does not parse fails the
        // command with NumberArg's own message.
        if (a.size() > 4 && !NumberArg(a, 4, tolerance, error)) return false;
        engine::GameObject* target = FindNamed(a[1]);
        if (!target) {
          error = fmt::format("no active object is called '{}'", a[1]);
          return false;
        }
        const engine::Vector3 at = target->transform().position();
        // Each axis is tested on its own, so the allowed area is a square: with a tolerance of 1,
        // being off by 0.9 on both axes passes. Depth is ignored.
        if (std::fabs(at.x - wanted.x) <= tolerance && std::fabs(at.y - wanted.y) <= tolerance) return true;
        error = fmt::format("'{}' stands at ({:.2f}, {:.2f})", a[1], at.x, at.y);
        return false;
      });
}

}  // namespace playtest
