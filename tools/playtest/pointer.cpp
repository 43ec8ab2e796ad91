#include "pointer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/input/input_backend.h"

namespace playtest {

using engine::Vector2;

namespace {

class InjectedFinger final : public Pointer {
 public:
  void Down(Vector2 p) override { engine::InputBackend::FingerDown(kFinger, p); }
  void Move(Vector2 p) override { engine::InputBackend::FingerMove(kFinger, p); }
  void Up(Vector2 p) override { engine::InputBackend::FingerUp(kFinger, p); }
  void Hover(Vector2 p) override { engine::InputBackend::MouseMove(p); }

 private:
  static constexpr int64_t kFinger = 1;
};

/// Runs xdotool with `args` and waits for it; false when it failed. Its output goes to `output` when given.
bool RunXdotool(const std::vector<std::string>& args, std::string* output) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  pid_t pid = fork();
  if (pid < 0) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    return false;
  }
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    std::vector<char*> argv;
    static char name[] = "xdotool";
    argv.push_back(name);
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp("xdotool", argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  std::string text;
  char buffer[256];
  ssize_t n;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (output) *output = text;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class SystemMouse final : public Pointer {
 public:
  SystemMouse(engine::Window& window, std::string id) : window_(window), id_(std::move(id)) {}

  void Down(Vector2 p) override { Send(p, {"mousedown", "1"}); }
  void Move(Vector2 p) override { Send(p, {}); }
  void Up(Vector2 p) override { Send(p, {"mouseup", "1"}); }
  void Hover(Vector2 p) override { Send(p, {}); }

 private:
  // Moves the pointer to `p` (screen pixels from the lower left, through the window's letterbox to window points
  // from the upper left), then does `then`. The events reach the game's next frame: this waits until the window
  // system has them queued. A move to where the pointer already is makes no event, so none is sent.
  void Send(Vector2 p, const std::vector<std::string>& then) {
    const Vector2 w = window_.mapping().DesignToWindow(p);
    const engine::Vector2Int point{static_cast<int>(std::lround(w.x)), static_cast<int>(std::lround(w.y))};
    std::vector<std::string> args;
    if (!placed_ || point.x != at_.x || point.y != at_.y)
      args = {"mousemove", "--window", id_, std::to_string(point.x), std::to_string(point.y)};
    args.insert(args.end(), then.begin(), then.end());
    if (args.empty()) return;
    placed_ = true;
    at_ = point;
    if (!RunXdotool(args, nullptr)) std::fprintf(stderr, "playtest: xdotool %s failed\n", args.front().c_str());
    window_.WaitForInput(kArrivalSeconds);
  }

  static constexpr double kArrivalSeconds = 0.5;
  engine::Window& window_;
  std::string id_;
  bool placed_ = false;
  engine::Vector2Int at_;
};

}  // namespace

std::unique_ptr<Pointer> Pointer::Injected() { return std::make_unique<InjectedFinger>(); }

std::unique_ptr<Pointer> Pointer::SystemMouse(engine::Window& window, std::string& error) {
  if (window.headless()) {
    error = "the mouse needs a real window";
    return nullptr;
  }
  std::string found;
  if (!RunXdotool({"search", "--sync", "--onlyvisible", "--pid", std::to_string(getpid())}, &found) || found.empty()) {
    error = "cannot find the game's window with xdotool: is an X display set, and xdotool installed?";
    return nullptr;
  }
  return std::make_unique<playtest::SystemMouse>(window, found.substr(0, found.find('\n')));
}

}  // namespace playtest
