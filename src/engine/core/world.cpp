#include "engine/core/world.h"

#include <algorithm>
#include <utility>

#include "engine/core/coroutine.h"
#include "engine/core/log.h"
#include "engine/core/system_memory.h"
#include "engine/core/time.h"

namespace engine {

World& World::Get() {
  static World world;
  return world;
}

World::World() { Reset(); }

void World::LogCaught(const Object& context, const char* what) { Debug::LogException(what, context.DebugPath()); }

// ---- scenes ----

Scene& World::CreateScene(std::string name, int buildIndex, bool live) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex, live));
  Scene& scene = *scenes_.back();
  if (!active_ && live) active_ = &scene;
  return scene;
}

void World::UnloadScene(Scene& scene) {
  while (!scene.roots_.empty()) DestroyObjectNow(*scene.roots_.back());
  scene.loaded_ = false;
  unloadedScene_ = true;
  if (active_ == &scene) active_ = nullptr;
  std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
  if (!active_) {
    for (auto& s : scenes_)
      if (s->live() && s.get() != persistent_) active_ = s.get();
  }
  if (!active_) active_ = persistent_;
}

Scene& World::activeScene() { return active_ ? *active_ : *persistent_; }
void World::SetActiveScene(Scene& scene) { active_ = &scene; }
Scene& World::persistentScene() { return *persistent_; }
Scene& World::templateScene() { return *templates_; }

std::vector<Scene*> World::scenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

void World::MoveRoot(GameObject& root, Scene& to) {
  Scene* from = root.scene();
  if (root.parent_ || from == &to) return;
  auto& roots = from->roots_;
  auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == &root; });
  if (it == roots.end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots.erase(it);
  root.scene_ = &to;
  to.roots_.push_back(std::move(owned));
  OnActiveChanged(root);
}

bool World::HasScene(const Scene* scene) const {
  return std::any_of(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
}

void World::Reset() {
  for (auto& s : scenes_) {
    while (!s->roots_.empty()) DestroyObjectNow(*s->roots_.back());
  }
  detail::Scheduler::Instance().Clear();
  deadObjects_.clear();
  deadComponents_.clear();
  scenes_.clear();
  for (auto& l : lists_) l.clear();
  iterating_ = {};
  holes_ = {};
  invokes_.clear();
  destroys_.clear();
  active_ = nullptr;
  persistent_ = &CreateScene("DontDestroyOnLoad", -1, true);
  templates_ = &CreateScene("Templates", -1, false);
  active_ = nullptr;
  accumulator_ = 0;
  fixedAlpha_ = 0;
  Time::s = Time::State{};
}

// ---- hooks ----

int World::AddHook(FramePhase phase, std::function<void()> hook) {
  int id = nextHookId_++;
  hooks_[static_cast<size_t>(phase)].push_back({id, std::move(hook)});
  return id;
}

void World::RemoveHook(int id) {
  for (auto& list : hooks_) std::erase_if(list, [id](const Hook& h) { return h.id == id; });
}

void World::RunHooks(FramePhase phase) {
  // A hook may add or remove hooks: the phase's list is walked as it was. A hook that runs a frame of its own
  // makes its own copy.
  std::vector<Hook> hooks = std::move(runningHooks_);
  hooks.assign(hooks_[static_cast<size_t>(phase)].begin(), hooks_[static_cast<size_t>(phase)].end());
  for (auto& h : hooks) {
    try {
      h.fn();
    } catch (const std::exception& e) {
      Debug::LogException(e.what());
    }
  }
  hooks.clear();
  runningHooks_ = std::move(hooks);
}

// ---- frame ----

void World::Step(double realSeconds) {
  if (!active_) active_ = persistent_;
  Time::State& t = Time::s;
  if (!(realSeconds >= 0)) realSeconds = 0;  // also rejects NaN
  const double clamped = std::min(realSeconds, static_cast<double>(t.maximumDeltaTime));
  ++t.frameCount;
  t.unscaledDeltaTime = static_cast<float>(realSeconds);
  t.unscaledTime += realSeconds;
  t.realtime += realSeconds;
  t.deltaTime = static_cast<float>(clamped * t.timeScale);
  t.time += t.deltaTime;
  t.smoothDeltaTime = t.smoothDeltaTime * 0.8f + t.deltaTime * 0.2f;

  RunHooks(FramePhase::Input);
  RunPendingStarts();

  if (t.timeScale > 0) {
    accumulator_ += t.deltaTime;
    const double step = t.fixedDeltaTime;
    while (accumulator_ >= step - 1e-9) {
      accumulator_ -= step;
      t.inFixedStep = true;
      t.fixedTime += step;
      RunList(kFixedUpdate, [](Behaviour* b) { b->FixedUpdate(); });
      RunHooks(FramePhase::FixedStep);
      detail::Scheduler::Instance().RunFixedWaits();
      t.inFixedStep = false;
      RunPendingStarts();
    }
    if (accumulator_ < 0) accumulator_ = 0;
    fixedAlpha_ = static_cast<float>(std::clamp(accumulator_ / step, 0.0, 1.0));
  } else {
    // While time stands still no part of a step is owed: when it moves again the steps start afresh, so what
    // follows a pause plays the same however long the pause was and whatever came before it. The part of a step
    // dropped here has passed all the same: the fixed clock catches up with the frame clock, or it would fall
    // behind by up to a step at every pause, and a wait begun in a step would end early by all it had lost.
    accumulator_ = 0;
    t.fixedTime = t.time;
  }

  RunHooks(FramePhase::UIEvents);
  RunList(kUpdate, [](Behaviour* b) { b->Update(); });
  RunInvokes();
  detail::Scheduler::Instance().RunFrameWaits();
  RunHooks(FramePhase::Loads);
  RunHooks(FramePhase::Animation);
  RunList(kLateUpdate, [](Behaviour* b) { b->LateUpdate(); });
  RunHooks(FramePhase::Layout);
  if (drawing_) RunHooks(FramePhase::Draw);
  SendGuiEvents();
  RunHooks(FramePhase::GuiDraw);
  if (drawing_) RunHooks(FramePhase::AfterGui);
  detail::Scheduler::Instance().RunEndOfFrameWaits();
  ProcessDestroys();
  RunHooks(FramePhase::SceneChange);
  // The scenes a change unloaded go now, with the pictures their canvases still held, before the next frame draws
  // the scene that took their place. What they held goes back to the system rather than waiting in the heap for
  // whatever the next scene allocates.
  FreeDead();
  if (std::exchange(unloadedScene_, false)) ReturnFreedMemory();
}

void World::SendGuiEvents() {
  // Also when nothing is drawn, so that what OnGUI does with time runs the same with or without a screen.
  for (GuiEventType event : {GuiEventType::Layout, GuiEventType::Repaint}) {
    guiEvent_ = event;
    RunList(kOnGUI, [this](Behaviour* b) {
      ++guiCall_;
      guiBehaviour_ = b;
      b->OnGUI();
    });
  }
  guiEvent_.reset();
  guiBehaviour_ = nullptr;
}

template <class Message>
void World::RunList(int list, Message message) {
  auto& entries = lists_[list];
  ++iterating_[list];
  const size_t count = entries.size();  // behaviours added during the pass wait for the next one
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = entries[i];
    if (!b) continue;
    try {
      message(b);
    } catch (const std::exception& e) {
      LogCaught(*b, e.what());
    } catch (...) {
      LogCaught(*b, "unknown exception");
    }
  }
  --iterating_[list];
  if (holes_[list] && iterating_[list] == 0) CompactList(list);
}

void World::CompactList(int list) {
  auto& entries = lists_[list];
  size_t out = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    Behaviour* b = entries[i];
    if (!b) continue;
    b->listIndex_[list] = static_cast<int32_t>(out);
    entries[out++] = b;
  }
  entries.resize(out);
  holes_[list] = false;
}

void World::AddToList(Behaviour& b, int list) {
  if (b.listIndex_[list] >= 0) return;
  b.listIndex_[list] = static_cast<int32_t>(lists_[list].size());
  lists_[list].push_back(&b);
}

void World::RemoveFromList(Behaviour& b, int list) {
  int32_t index = b.listIndex_[list];
  if (index < 0) return;
  lists_[list][index] = nullptr;
  b.listIndex_[list] = -1;
  holes_[list] = true;
  if (iterating_[list] == 0) CompactList(list);
}

void World::RemoveFromAllLists(Behaviour& b) {
  for (int list = 0; list < Behaviour::kListCount; ++list) RemoveFromList(b, list);
}

void World::RunPendingStarts() {
  // Starts may enable further behaviours; their Starts run in the same pass.
  for (int pass = 0; pass < 16 && !lists_[kStart].empty(); ++pass) {
    ++iterating_[kStart];
    for (size_t i = 0; i < lists_[kStart].size(); ++i) {
      Behaviour* b = lists_[kStart][i];
      if (!b) continue;
      lists_[kStart][i] = nullptr;
      b->listIndex_[kStart] = -1;
      holes_[kStart] = true;
      if (b->started_ || !b->isActive_) continue;
      b->started_ = true;
      Guard(*b, [b] { b->Start(); });
      if (!b->isActive_ || b->IsDestroyed()) continue;
      const TypeDescriptor& type = b->Type();
      if (type.Handles(Message::Update)) AddToList(*b, kUpdate);
      if (type.Handles(Message::FixedUpdate)) AddToList(*b, kFixedUpdate);
      if (type.Handles(Message::LateUpdate)) AddToList(*b, kLateUpdate);
      if (type.Handles(Message::OnGUI)) AddToList(*b, kOnGUI);
    }
    --iterating_[kStart];
    CompactList(kStart);
  }
}

bool World::HasPendingStarts() const {
  const auto& starts = lists_[kStart];
  return std::any_of(starts.begin(), starts.end(), [](const Behaviour* b) { return b != nullptr; });
}

// ---- invokes ----

void World::AddInvoke(Behaviour& b, std::string name, float delay) {
  invokes_.push_back({&b, std::move(name), Time::timeAsDouble() + delay});
}

void World::RunInvokes() {
  const double now = Time::timeAsDouble();
  const size_t count = invokes_.size();
  for (size_t i = 0; i < count && i < invokes_.size(); ++i) {
    Invocation inv = invokes_[i];
    Behaviour* b = inv.target.Get();
    if (!b || now < inv.when) continue;
    invokes_[i].target = nullptr;
    if (!b->isActiveAndEnabled()) continue;
    const MethodInfo* m = b->Type().FindMethod(inv.name);
    if (!m) {
      Debug::LogError(fmt::format("Invoke: {} has no method '{}'", b->Type().name(), inv.name), b->DebugPath());
      continue;
    }
    Guard(*b, [&] { m->invoke(*b, {}); });
  }
  std::erase_if(invokes_, [](const Invocation& inv) { return !inv.target; });
}

}  // namespace engine
