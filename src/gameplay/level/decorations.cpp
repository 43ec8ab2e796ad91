/*
 * Places or selects decorative art from the scene hierarchy at start; only the orbiting piece also
 * works per frame, and it needs the pivot found under its parent.
 */
#include "gameplay/level/decorations.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/level/level_manager.h"

namespace gameplay {

void OrbitingDecoration::Start() {
  if (engine::Transform* parent = transform().parent()) pivot = parent->Find(kPivotChild);
  direction = engine::Random::Range(0, 2) == 1 ? 1 : -1;
}

void OrbitingDecoration::Update() {
  transform().RotateAround(pivot->position(), engine::Vector3::forward(),
                           engine::Time::deltaTime() * static_cast<float>(direction) * kTurnSpeed);
}

void SpriteFitToSize::Start() {
  engine::Ref<engine::SpriteRenderer> renderer = GetComponent<engine::SpriteRenderer>();
  engine::Vector3 bounds = renderer->sprite->bounds().size();
  // Each axis is scaled on its own, so proportions may change: with size 1, a sprite of 2 by 4
  // units gets 0.5 by 0.25.
  transform().SetLocalScale({size / bounds.x, size / bounds.y, 0});
}

void ModeIndicator::Start() {
  if (engine::Transform* child = transform().Find(kFirstWorldChild)) firstWorldObject = &child->gameObject();
  if (engine::Transform* child = transform().Find(kLaterWorldChild)) laterWorldObject = &child->gameObject();
  engine::Ref<LevelManager> manager = LevelManager::Instance();
  // Read once, so a later change of world does not swap the children.
  const bool firstWorld = manager->world == 0;
  firstWorldObject->SetActive(firstWorld);
  laterWorldObject->SetActive(!firstWorld);
}

}  // namespace gameplay
