#include "samples/actions/pose_restorer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics3d/rigidbody.h"

namespace samples {

namespace {

/// The transform and those of its active descendants, depth first.
void CollectStructure(engine::Transform& root, std::vector<engine::Transform*>& out) {
  out.push_back(&root);
  for (int i = 0; i < root.childCount(); ++i) {
    engine::Transform& child = root.GetChild(i);
    if (child.gameObject().activeInHierarchy()) CollectStructure(child, out);
  }
}

}  // namespace

void PoseRestorer::Describe(engine::TypeInfo<PoseRestorer>& type) {
  type.Method("DelayedReset", &PoseRestorer::DelayedReset);
}

void PoseRestorer::Start() {
  std::vector<engine::Transform*> now;
  CollectStructure(transform(), now);
  originalStructure.assign(now.begin(), now.end());
  originalPosition = transform().position();
  originalRotation = transform().rotation();
  body = GetComponent<engine::Rigidbody>();
}

engine::Coroutine PoseRestorer::ResetAfterDelay(float delay) {
  co_await engine::WaitForSeconds(delay);
  std::vector<engine::Transform*> now;
  CollectStructure(transform(), now);
  auto original = [this](const engine::Transform* t) {
    return std::any_of(originalStructure.begin(), originalStructure.end(),
                       [t](const engine::Ref<engine::Transform>& r) { return r.Get() == t; });
  };
  // Every newcomer, at any depth, is let go on its own: it keeps its world pose and stays in the scene.
  for (engine::Transform* t : now)
    if (!original(t)) t->SetParent(nullptr, true);
  transform().SetPosition(originalPosition);
  transform().SetRotation(originalRotation);
  if (body) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
  SendMessage(kResetMessage, {}, engine::SendMessageOptions::RequireReceiver);
}

}  // namespace samples
