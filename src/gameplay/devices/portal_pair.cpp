#include "gameplay/devices/portal_pair.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace gameplay {

void PortalPair::Start() {
  if (otherPortal) otherPair = otherPortal->GetComponent<PortalPair>();
  travelSound = GetComponent<engine::AudioSource>();
}

void PortalPair::Update() {
  if (resting && !locked) restTime += engine::Time::deltaTime();
  if (restTime >= kRestTime) resting = false;
}

void PortalPair::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!otherPair || resting) return;
  resting = true;
  locked = true;
  otherPair->locked = true;
  if (travelSound) travelSound->Play();
  // What travels is the object that owns the body, not just the child that holds the collider, and
  // it comes out with the middle of its collider on the other portal.
  engine::Rigidbody2D* body = other.attachedRigidbody();
  engine::GameObject& traveller = body ? body->gameObject() : other.gameObject();
  engine::Vector3 centre = other.bounds().center;
  engine::Vector3 offset = traveller.transform().position() - engine::Vector3(centre.x, centre.y, 0);
  StartCoroutine(TeleportRoutine(&traveller, offset));
}

engine::Coroutine PortalPair::TeleportRoutine(engine::Ref<engine::GameObject> traveller, engine::Vector3 offset) {
  traveller->SetActive(false);
  co_await engine::WaitForSeconds(kTravelTime);
  restTime = 0;
  locked = false;
  if (otherPair) {
    otherPair->restTime = 0;
    otherPair->resting = true;
    otherPair->locked = false;
  }
  if (!traveller) co_return;
  if (otherPortal) {
    engine::Vector3 exit = ExitPoint() + offset;
    traveller->transform().SetPosition({exit.x, exit.y, traveller->transform().position().z});
    if (engine::Rigidbody2D* body = traveller->GetComponent<engine::Rigidbody2D>()) body->SetPosition({exit.x, exit.y});
  }
  traveller->SetActive(true);
}

engine::Vector3 PortalPair::ExitPoint() const {
  // The other portal's trigger marks the middle of its cell whichever way the portal is turned.
  if (engine::Collider2D* area = otherPortal->GetComponent<engine::Collider2D>()) {
    engine::Vector3 centre = area->bounds().center;
    return {centre.x, centre.y, 0};
  }
  return otherPortal->transform().position();
}
}  // namespace gameplay
