#pragma once
// The scripted player: runs the real program on a manual clock and acts only through touches and
// keys. Each layer of the game adds the commands, `until` conditions and state keys it knows of.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"
#include "engine/platform/runtime.h"
#include "pointer.h"
#include "script.h"

namespace engine {
class GameObject;
}

namespace playtest {

/// Builds the one line of JSON that `state` prints.
class StateWriter {
 public:
  void Add(const std::string& key, const std::string& rawJson);
  void AddInt(const std::string& key, long long value);
  void AddFloat(const std::string& key, double value);
  void AddBool(const std::string& key, bool value);
  void AddString(const std::string& key, const std::string& value);
  std::string Finish() const;
  static std::string Quote(const std::string& text);

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

class Player {
 public:
  using Args = std::vector<std::string>;
  /// Runs a command; false with `error` set when it failed.
  using Command = std::function<bool(Player&, const Args& args, std::string& error)>;
  /// True once the condition holds.
  using Condition = std::function<bool(Player&, const Args& args)>;
  using StateSource = std::function<void(Player&, StateWriter&)>;
  /// Runs after every frame the script lets pass.
  using FrameWatch = std::function<void(Player&)>;

  Player(engine::Runtime& runtime, int fps, uint32_t seed = 1);

  void AddCommand(const std::string& name, std::string usage, Command command);
  void AddCondition(const std::string& name, std::string usage, Condition condition);
  void AddState(StateSource source);
  void AddFrameWatch(FrameWatch watch);

  /// Runs every line; returns false at the first that fails (reported on stderr). Lines between
  /// `repeat N` and its `end` run N times.
  bool Run(const std::vector<ScriptLine>& lines);

  // For commands.
  /// Lets `seconds` of time pass at the script's frame rate (at least one frame).
  void Wait(double seconds);
  void Frame();
  double frameSeconds() const { return 1.0 / fps_; }
  /// Game time the script has let pass, in seconds.
  double elapsed() const { return frames_ * frameSeconds(); }
  uint32_t seed() const { return seed_; }
  engine::Runtime& runtime() { return runtime_; }
  engine::Vector2 screenSize() const;
  /// Where touches go: the engine's input unless SetPointer chose the system's mouse.
  Pointer& pointer() { return *pointer_; }
  void SetPointer(std::unique_ptr<Pointer> pointer) { pointer_ = std::move(pointer); }
  /// A finger that goes down, follows the path and lifts, one point a frame.
  void Stroke(const std::vector<engine::Vector2>& points);
  /// The same, lifting early once `lift` holds after a move; returns the moves made (points used less one).
  size_t StrokeUntil(const std::vector<engine::Vector2>& points, const std::function<bool()>& lift);
  /// Moves a finger from a to b over `seconds`, held down all the while.
  void Drag(engine::Vector2 a, engine::Vector2 b, double seconds);
  std::string State();
  /// Game time an `until` may wait.
  static constexpr double kUntilLimitSeconds = 60.0;

 private:
  struct Entry {
    std::string usage;
    Command command;
  };
  struct Until {
    std::string usage;
    Condition condition;
  };
  void AddBuiltins();
  bool RunBlock(const std::vector<ScriptLine>& lines, size_t begin, size_t end);

  engine::Runtime& runtime_;
  int fps_;
  uint32_t seed_;
  int64_t frames_ = 0;
  std::unique_ptr<Pointer> pointer_ = Pointer::Injected();
  std::map<std::string, Entry> commands_;
  std::map<std::string, Until> conditions_;
  std::vector<StateSource> states_;
  std::vector<FrameWatch> watches_;
};

/// Parses a number argument, setting `error` when it is not one.
bool NumberArg(const Player::Args& args, size_t index, double& out, std::string& error);
/// Parses the arguments after the command's name as `out.size()` numbers.
bool NumberArgs(const Player::Args& args, std::span<double> out, std::string& error);

/// The active object that a script names: a name or path, as the engine finds it, or `PATH[N]`, the Nth
/// (from 0) active child of the object at PATH, for the clones of one prefab that share a name.
engine::GameObject* FindNamed(std::string_view name);

}  // namespace playtest
