#include "engine/platform/runtime.h"

#include <chrono>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/system_memory.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/graphics/image_codec.h"
#include "engine/input/input_backend.h"
#include "engine/platform/input_feed.h"
#include "engine/services/application.h"
#include "engine/services/data_folder.h"
#include "engine/services/services.h"

namespace engine {

namespace {
Runtime* current = nullptr;
constexpr double kFallbackFrameSeconds = 1.0 / 60.0;  ///< The pace when presenting does not wait for vsync.
constexpr double kMinimisedFrameSeconds = 0.1;        ///< Nothing is drawn: wake rarely.
}  // namespace

Runtime* Runtime::Current() { return current; }

std::unique_ptr<Runtime> Runtime::Create(const RuntimeSettings& settings, std::string& error) {
  MapLargeBlocksApart();
  std::unique_ptr<Runtime> runtime(new Runtime());
  runtime->settings_ = settings;
  if (!settings.dataFolder.empty()) DataFolder::SetPath(settings.dataFolder);
  // Two copies on one folder would each save over what the other kept.
  if (!DataFolder::Claim(error)) return nullptr;
  if (!settings.contentFolder.empty())
    Application::SetStreamingAssetsPath((settings.contentFolder / "streaming").string());
  Application::SetPlatform(settings.android ? RuntimePlatform::Android : RuntimePlatform::IPhonePlayer);
  Random::InitState(settings.seed);

  WindowSettings ws;
  ws.title = settings.title;
  ws.designSize = settings.designSize;
  ws.size = settings.windowSize;
  ws.headless = settings.headless;
  runtime->window_ = Window::Open(ws, &error);
  if (!runtime->window_) return nullptr;
  runtime->device_ = std::make_unique<GraphicsDevice>(*runtime->window_);
  if (settings.sound) AudioDevice::Open();
  runtime->opened_ = std::chrono::steady_clock::now();

  World& world = World::Get();
  Runtime* self = runtime.get();
  runtime->hooks_.push_back(
      world.AddHook(FramePhase::Input, [] { InputBackend::BeginFrame(Time::unscaledDeltaTime()); }));
  // The first drawing hook: every later one draws into a cleared frame.
  runtime->hooks_.push_back(world.AddHook(FramePhase::Draw, [self] {
    if (self->window_->CanDraw()) self->device_->BeginFrame(Color::black());
  }));
  runtime->sceneRenderer_ = SceneRenderer::Install(*runtime->device_);
  current = self;
  return runtime;
}

Runtime::~Runtime() {
  // The scenes go first, so that every object hears OnDisable and OnDestroy while the devices exist.
  World::Get().Reset();
  Services::Flush();
  for (int id : hooks_) World::Get().RemoveHook(id);
  AudioDevice::Close();
  sceneRenderer_.reset();
  device_.reset();  // before its window
  window_.reset();
  if (current == this) current = nullptr;
}

void Runtime::Frame(double seconds) {
  events_.clear();
  windowEvents_.clear();
  window_->PollEvents(events_);
  for (const PlatformEvent& e : events_) {
    if (FeedInput(e)) continue;
    windowEvents_.push_back(e);
    if (e.type == PlatformEventType::Quit) Application::Quit();
  }
  Services::Poll();
  World::Get().Step(seconds);
  AudioDevice::Update(static_cast<float>(seconds));
  Services::Flush();
  if (window_->CanDraw() && World::Get().drawing()) window_->Present();
  frameSeconds_ += seconds;
  if (!settings_.realTimeFrames) return;
  if (AudioDevice::Output() != AudioOutput::Device) {
    std::this_thread::sleep_until(opened_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                std::chrono::duration<double>(frameSeconds_)));
    return;
  }
  // The device mixes a buffer at a time; a device that stops mixing holds no frame up for long.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (AudioDevice::MixedSeconds() < frameSeconds_ && std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

int Runtime::Run() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  double seconds = kFallbackFrameSeconds;
  while (!Application::QuitRequested()) {
    auto start = Clock::now();
    Frame(seconds);
    // Without vsync (or while minimised) the loop paces itself instead of spinning.
    double target = window_->CanDraw() ? (window_->vsync() ? 0.0 : kFallbackFrameSeconds) : kMinimisedFrameSeconds;
    double spent = std::chrono::duration<double>(Clock::now() - start).count();
    if (spent < target) std::this_thread::sleep_for(std::chrono::duration<double>(target - spent));
    auto now = Clock::now();
    seconds = std::chrono::duration<double>(now - last).count();
    last = now;
  }
  return Application::ExitStatus();
}

bool Runtime::SaveScreenshot(const std::filesystem::path& path) {
  Image image = device_->ReadPixels(window_->viewport());
  if (image.empty()) {
    Debug::LogError("nothing to capture: the window cannot draw", path.string());
    return false;
  }
  return SavePng(image, path.string());
}

}  // namespace engine
