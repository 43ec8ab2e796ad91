#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"

namespace engine {

class Collider2D;
struct Collision2D;

/// A component with an enabled flag, the engine's messages and coroutines. Override only the
/// messages you need: a behaviour is visited only for the messages it overrides.
class Behaviour : public Component {
 public:
  Behaviour() = default;

  bool enabled() const { return enabled_; }
  /// Enabling runs OnEnable (and Awake first, if it has not run); disabling runs OnDisable and
  /// stops this behaviour's coroutines.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return isActive_; }

  // Lifecycle messages.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnGUI() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}
  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnDidApplyAnimationProperties() {}
  virtual void OnCanvasGroupChanged() {}
  virtual void OnDrawGizmos() {}
  /// Sent once a scene or prefab file has set this behaviour's fields and resolved its references, before any
  /// Awake: the place to report a bad set-up and to bring values back into range.
  virtual void OnValidate() {}
  // Physics messages, delivered after the step.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}

  // Coroutines. A coroutine runs its first step inside StartCoroutine. It may be started from Awake as well.
  CoroutineHandle StartCoroutine(Coroutine routine);
  /// Starts the described coroutine method `name`; it can then be stopped by that name.
  CoroutineHandle StartCoroutine(std::string_view name);
  void StopCoroutine(const CoroutineHandle& handle);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

  /// Calls the described method `name` after `delay` seconds of scaled time.
  void Invoke(std::string_view name, float delay);

 private:
  friend class World;
  friend class GameObject;
  friend void detail::StartNamedCoroutine(Object&, Coroutine, const std::string&);
  static constexpr int kListCount = 5;

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool isActive_ = false;  ///< OnEnable ran and OnDisable has not.
  std::array<int32_t, kListCount> listIndex_{-1, -1, -1, -1, -1};
};

namespace detail {
/// A pointer, so that an abstract class that declares Update is found too.
template <class C>
C* DeclaringClass(void (C::*)());
/// Whether T, or a class between it and Behaviour, declares Update(). A method of that name with parameters (an
/// animator's Update(float) for stepping by hand) is not the message.
template <class T>
concept DeclaresUpdate = requires {
  DeclaringClass(&T::Update);
}
&&!std::is_same_v<decltype(DeclaringClass(&T::Update)), Behaviour*>;
/// Fails for an Update the engine cannot see (a private one).
template <class T>
concept ReachesUpdate = requires {
  DeclaringClass(&T::Update);
}
|| requires { &T::Update; };

template <class T>
uint32_t MessagesOf() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else {
    static_assert(ReachesUpdate<T>, "a behaviour's Update must be public");
    uint32_t mask = 0;
    if constexpr (DeclaresUpdate<T>) mask |= static_cast<uint32_t>(Message::Update);
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Behaviour::FixedUpdate)>)
      mask |= static_cast<uint32_t>(Message::FixedUpdate);
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Behaviour::LateUpdate)>)
      mask |= static_cast<uint32_t>(Message::LateUpdate);
    if constexpr (!std::is_same_v<decltype(&T::OnGUI), decltype(&Behaviour::OnGUI)>)
      mask |= static_cast<uint32_t>(Message::OnGUI);
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter2D), decltype(&Behaviour::OnTriggerEnter2D)> ||
                  !std::is_same_v<decltype(&T::OnTriggerStay2D), decltype(&Behaviour::OnTriggerStay2D)> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit2D), decltype(&Behaviour::OnTriggerExit2D)> ||
                  !std::is_same_v<decltype(&T::OnCollisionEnter2D), decltype(&Behaviour::OnCollisionEnter2D)> ||
                  !std::is_same_v<decltype(&T::OnCollisionStay2D), decltype(&Behaviour::OnCollisionStay2D)> ||
                  !std::is_same_v<decltype(&T::OnCollisionExit2D), decltype(&Behaviour::OnCollisionExit2D)>)
      mask |= static_cast<uint32_t>(Message::Contacts2D);
    return mask;
  }
}
}  // namespace detail

}  // namespace engine
