/*
 * Plays a parsed script against the running game. Player looks up the first word of each line
 * among its registered commands; a command that plays input sends it through the pointer or the
 * input backend and then calls Frame, the one place here that moves game time. `until` asks a
 * registered condition between frames, and `state` lets each registered source add its keys to a
 * StateWriter. A command that fails returns false, and the script stops there with the line and
 * the reason on stderr.
 */
#include "playtest.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_backend.h"
#include "engine/input/key_code.h"
#include "engine/services/application.h"

namespace playtest {

using engine::Vector2;

// ---- state ----

std::string StateWriter::Quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be -61, below
        // 0x20, and be escaped instead of copied.
        if (static_cast<unsigned char>(c) < 0x20)
          out += fmt::format("\\u{:04x}", c);
        else
          out += c;
    }
  }
  return out + "\"";
}
// `raw` goes into the output unchanged, so it must already be valid JSON. A key added again keeps
// its place and takes the new value, so the object has no duplicate keys.
void StateWriter::Add(const std::string& key, const std::string& raw) {
  for (auto& [k, v] : entries_) {
    if (k == key) {
      v = raw;
      return;
    }
  }
  entries_.emplace_back(key, raw);
}
void StateWriter::AddInt(const std::string& key, long long value) { Add(key, std::to_string(value)); }
void StateWriter::AddFloat(const std::string& key, double value) {
  // JSON has no NaN or infinity, so those become null; 0.12345 becomes 0.123.
  Add(key, std::isfinite(value) ? fmt::format("{:.3f}", value) : "null");
}
void StateWriter::AddBool(const std::string& key, bool value) { Add(key, value ? "true" : "false"); }
void StateWriter::AddString(const std::string& key, const std::string& value) { Add(key, Quote(value)); }
std::string StateWriter::Finish() const {
  std::string out = "{";
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (i) out += ",";
    out += Quote(entries_[i].first) + ":" + entries_[i].second;
  }
  return out + "}";
}

bool NumberArg(const Player::Args& args, size_t index, double& out, std::string& error) {
  if (index >= args.size()) {
    error = fmt::format("argument {} is missing", index);
    return false;
  }
  if (!ParseNumber(args[index], out)) {
    error = fmt::format("'{}' is not a number", args[index]);
    return false;
  }
  return true;
}

// The size of `out` sets how many numbers are required; words beyond them are ignored.
bool NumberArgs(const Player::Args& args, std::span<double> out, std::string& error) {
  for (size_t i = 0; i < out.size(); ++i)
    if (!NumberArg(args, i + 1, out[i], error)) return false;
  return true;
}

engine::GameObject* FindNamed(std::string_view name) {
  const size_t open = name.rfind('[');
  if (open == std::string_view::npos || name.back() != ']') return engine::GameObject::Find(name);
  double index = -1;
  if (!ParseNumber(name.substr(open + 1, name.size() - open - 2), index) || index < 0) return nullptr;
  engine::GameObject* parent = engine::GameObject::Find(name.substr(0, open));
  if (!parent) return nullptr;
  engine::Transform& t = parent->transform();
  int left = static_cast<int>(index);
  for (int i = 0; i < t.childCount(); ++i) {
    engine::GameObject& child = t.GetChild(i).gameObject();
    // `left` drops for active children alone, since && skips the decrement for the others. With
    // index 1 and children A (inactive), B and C, B takes it from 1 to 0 and C is returned.
    if (child.activeInHierarchy() && left-- == 0) return &child;
  }
  return nullptr;
}

// ---- player ----

Player::Player(engine::Runtime& runtime, int fps, uint32_t seed)
    : runtime_(runtime), fps_(fps > 0 ? fps : 60), seed_(seed) {
  AddBuiltins();
}

void Player::AddCommand(const std::string& name, std::string usage, Command command) {
  commands_[name] = {std::move(usage), std::move(command)};
}
void Player::AddCondition(const std::string& name, std::string usage, Condition condition) {
  conditions_[name] = {std::move(usage), std::move(condition)};
}
void Player::AddState(StateSource source) { states_.push_back(std::move(source)); }
void Player::AddFrameWatch(FrameWatch watch) { watches_.push_back(std::move(watch)); }

void Player::Frame() {
  runtime_.Frame(frameSeconds());
  // Counted before the watches run, so elapsed() includes this frame for them. A watch must not
  // call Frame, which would recurse, nor add a watch, which may move the vector under this loop.
  ++frames_;
  for (auto& watch : watches_) watch(*this);
}

void Player::Wait(double seconds) {
  // Rounds to the nearest frame, with one as the least: at 60 frames a second 0.5 s is 30 frames,
  // and 0.01 s or 0 is 1.
  int frames = std::max(1, static_cast<int>(std::lround(seconds * fps_)));
  for (int i = 0; i < frames; ++i) Frame();
}

Vector2 Player::screenSize() const {
  auto size = runtime_.settings().designSize;
  return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

void Player::Stroke(const std::vector<Vector2>& points) { StrokeUntil(points, nullptr); }

size_t Player::StrokeUntil(const std::vector<Vector2>& points, const std::function<bool()>& lift) {
  // An empty path does nothing, not even a frame. Otherwise n points followed to the end take n +
  // 1 frames: the press, n - 1 moves and the lift, so a tap with one point takes two.
  if (points.empty()) return 0;
  pointer_->Down(points.front());
  Frame();
  size_t last = 0;
  while (last + 1 < points.size()) {
    ++last;
    pointer_->Move(points[last]);
    Frame();
    // Asked after a move, not after the press. The finger then lifts where it is, not at the
    // path's end.
    if (lift && lift()) break;
  }
  pointer_->Up(points[last]);
  Frame();
  return last;
}

void Player::Drag(Vector2 a, Vector2 b, double seconds) {
  // 0.5 s at 60 frames a second gives 30 moves and so 31 points, the last with a fraction of 1, at
  // `b`.
  int frames = std::max(1, static_cast<int>(std::lround(seconds * fps_)));
  std::vector<Vector2> points;
  for (int i = 0; i <= frames; ++i) points.push_back(Vector2::LerpUnclamped(a, b, static_cast<float>(i) / frames));
  Stroke(points);
}

std::string Player::State() {
  StateWriter writer;
  for (auto& source : states_) source(*this, writer);
  return writer.Finish();
}

void Player::AddBuiltins() {
  AddCommand("wait", "wait S", [](Player& p, const Args& a, std::string& error) {
    double s;
    if (!NumberArg(a, 1, s, error)) return false;
    p.Wait(s);
    return true;
  });
  AddCommand("tap", "tap X Y", [](Player& p, const Args& a, std::string& error) {
    double x, y;
    if (!NumberArg(a, 1, x, error) || !NumberArg(a, 2, y, error)) return false;
    p.Stroke({Vector2(static_cast<float>(x), static_cast<float>(y))});
    return true;
  });
  AddCommand("drag", "drag X1 Y1 X2 Y2 S", [](Player& p, const Args& a, std::string& error) {
    double v[5];
    if (!NumberArgs(a, v, error)) return false;
    p.Drag({static_cast<float>(v[0]), static_cast<float>(v[1])}, {static_cast<float>(v[2]), static_cast<float>(v[3])},
           v[4]);
    return true;
  });
  AddCommand("key", "key NAME[+NAME...]", [](Player& p, const Args& a, std::string& error) {
    if (a.size() < 2) {
      error = "which key?";
      return false;
    }
    // "LeftShift+Tab" holds the keys before the last one while the last one is pressed.
    std::vector<engine::KeyCode> keys;
    // Every name is parsed before a key goes down, so an unknown one leaves nothing held. For
    // "LeftShift+Tab" `start` goes 0, 10, 14 and stops past the size, 13.
    for (size_t start = 0; start <= a[1].size();) {
      size_t plus = a[1].find('+', start);
      if (plus == std::string::npos) plus = a[1].size();
      const std::string name = a[1].substr(start, plus - start);
      auto key = engine::ParseKeyCode(name);
      if (!key) {
        error = fmt::format("no key is called '{}'", name);
        return false;
      }
      keys.push_back(*key);
      start = plus + 1;
    }
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
      engine::InputBackend::KeyDown(keys[i]);
      p.Frame();
    }
    engine::InputBackend::KeyDown(keys.back());
    p.Frame();
    // Released in reverse order, so the last key goes up while the others are still held. The
    // decrement sits in the test because `i` is unsigned and would wrap below 0.
    for (size_t i = keys.size(); i-- > 0;) {
      engine::InputBackend::KeyUp(keys[i]);
      p.Frame();
    }
    return true;
  });
  // A key held down across the commands that follow, until it is let go: "keydown LeftControl", a drag, "keyup".
  for (const bool down : {true, false}) {
    AddCommand(down ? "keydown" : "keyup", down ? "keydown NAME" : "keyup NAME",
               [down](Player& p, const Args& a, std::string& error) {
                 auto key = a.size() < 2 ? std::nullopt : engine::ParseKeyCode(a[1]);
                 if (!key) {
                   error = a.size() < 2 ? "which key?" : fmt::format("no key is called '{}'", a[1]);
                   return false;
                 }
                 if (down)
                   engine::InputBackend::KeyDown(*key);
                 else
                   engine::InputBackend::KeyUp(*key);
                 p.Frame();
                 return true;
               });
  }
  AddCommand("type", "type TEXT", [](Player& p, const Args& a, std::string&) {
    std::string text;
    for (size_t i = 1; i < a.size(); ++i) text += (i > 1 ? " " : "") + a[i];
    engine::InputBackend::Text(text);
    p.Frame();
    return true;
  });
  AddCommand("shot", "shot FILE.png", [](Player& p, const Args& a, std::string& error) {
    if (a.size() < 2) {
      error = "shot needs a file name";
      return false;
    }
    // Headless runs have drawing off, so it is turned on for one frame and put back whether or not
    // the file was saved. That frame advances the game like any other.
    const bool drawing = engine::World::Get().drawing();
    engine::World::Get().SetDrawing(true);
    p.Frame();
    bool saved = p.runtime().SaveScreenshot(a[1]);
    engine::World::Get().SetDrawing(drawing);
    if (!saved) error = "the screenshot could not be saved";
    return saved;
  });
  AddCommand("quit", "quit", [](Player& p, const Args&, std::string& error) {
    // The request gets one frame to be handled. After a successful quit any further script line
    // fails, so `quit` belongs at the end.
    p.runtime().window().PostClose();
    p.Frame();
    if (engine::Application::QuitRequested()) return true;
    error = "closing the window did not end the game";
    return false;
  });
  AddCommand("state", "state", [](Player& p, const Args&, std::string&) {
    std::printf("%s\n", p.State().c_str());
    std::fflush(stdout);
    return true;
  });
  AddCommand("until", "until CONDITION ...", [](Player& p, const Args& a, std::string& error) {
    if (a.size() < 2) {
      error = "until what?";
      return false;
    }
    auto it = p.conditions_.find(a[1]);
    if (it == p.conditions_.end()) {
      error = fmt::format("no condition is called '{}'", a[1]);
      return false;
    }
    // The condition's name stays at index 0, so its arguments count from 1 as a command's do.
    Args rest(a.begin() + 1, a.end());
    double waited = 0;
    // Tested before the first frame, so a condition that already holds takes no time, and once
    // more at the limit before giving up, after about 3600 frames at 60 a second.
    while (!it->second.condition(p, rest)) {
      if (waited >= kUntilLimitSeconds) {
        error = fmt::format("gave up after {} s of game time", kUntilLimitSeconds);
        return false;
      }
      p.Frame();
      waited += p.frameSeconds();
    }
    return true;
  });
}

bool Player::Run(const std::vector<ScriptLine>& lines) {
  size_t end = lines.size();
  return RunBlock(lines, 0, end);
}

namespace {
/// The `end` that closes the `repeat` at `open`, or `lines.size()` when there is none.
size_t BlockEnd(const std::vector<ScriptLine>& lines, size_t open) {
  // `depth` counts inner repeats still open: for repeat, repeat, end, end the first end lowers it
  // from 1 to 0 and the second, finding 0, is the match. Each line needs at least one word for
  // front().
  int depth = 0;
  for (size_t i = open + 1; i < lines.size(); ++i) {
    const std::string& word = lines[i].words.front();
    if (word == "repeat") ++depth;
    if (word == "end" && depth-- == 0) return i;
  }
  return lines.size();
}
}  // namespace

// Runs the lines from `begin` up to but not including `end`, calling itself for each pass of a
// repeat. A failing line is reported where it fails; outer blocks just return false.
bool Player::RunBlock(const std::vector<ScriptLine>& lines, size_t begin, size_t end) {
  for (size_t i = begin; i < end; ++i) {
    const ScriptLine& line = lines[i];
    std::string error;
    bool ok;
    const std::string& name = line.words.front();
    if (engine::Application::QuitRequested()) {
      // The game has closed, as its loop would stop here; nothing after that can be played.
      ok = false;
      error = "the game has quit";
    } else if (name == "repeat") {
      size_t close = BlockEnd(lines, i);
      double times = 0;
      // A missing end comes back as lines.size(), which is never below `end`.
      if (close >= end) {
        ok = false;
        error = "repeat has no end";
      } else if (!NumberArg(line.words, 1, times, error) || times < 0) {
        ok = false;
        if (error.empty()) error = "repeat needs a count of 0 or more";
      } else {
        // A fraction is cut off, so 2.5 runs the block twice; 0 skips it.
        for (int n = 0; n < static_cast<int>(times); ++n)
          if (!RunBlock(lines, i + 1, close)) return false;
        // The loop's ++i then steps past the closing line, so an `end` met by this loop has no
        // repeat. `continue` is needed because `ok` is not set on this path.
        i = close;
        continue;
      }
    } else if (name == "end") {
      ok = false;
      error = "end without repeat";
    } else if (auto it = commands_.find(name); it == commands_.end()) {
      ok = false;
      error = fmt::format("unknown command '{}'", name);
    } else {
      ok = it->second.command(*this, line.words, error);
      // A command may fail without a reason, as "alive" without mark or check does, and then its
      // usage is the message.
      if (!ok && error.empty()) error = "usage: " + it->second.usage;
    }
    if (!ok) {
      std::fprintf(stderr, "playtest: line %d: %s: %s\n", line.number, line.text.c_str(), error.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace playtest
