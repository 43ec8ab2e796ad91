#pragma once
// Events with listeners. Listeners run in the order added and are removed by identity (object
// and method). The list is copy-on-write, so a change during a raise counts from the next raise.
// A listener whose object was destroyed is skipped. Whatever a listener throws is logged and the
// other listeners still run.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace engine {

namespace detail {
void LogListenerError(const Object* target, const char* what);
/// A method called by name on a target, set up in scene data (a button's click, say).
struct PersistentCall {
  Ref<Object> target;
  std::string method;
  Argument argument;
  /// An object given as the argument ({"object": path} in data); held by handle, so a dead one passes null.
  Ref<Object> objectArgument;
  bool passesObject = false;
  /// Calls the method with the stored argument, or, when none was stored, with the event's own.
  void Invoke(const Argument& dynamic = {}) const;
};

/// The event's value as a call argument: a bool, number, text or object; nothing for others.
template <class... Args>
Argument DynamicArgument(const Args&... args) {
  if constexpr (sizeof...(Args) != 1) {
    return {};
  } else {
    const auto& value = std::get<0>(std::forward_as_tuple(args...));
    using V = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<V, bool>)
      return value;
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
      return static_cast<int>(value);
    else if constexpr (std::is_floating_point_v<V>)
      return static_cast<float>(value);
    else if constexpr (std::is_convertible_v<V, std::string>)
      return std::string(value);
    else if constexpr (std::is_pointer_v<V> && std::is_base_of_v<Object, std::remove_pointer_t<V>>)
      return static_cast<Object*>(value);
    else
      return {};
  }
}
}  // namespace detail

/// A callable with an identity: an object and one of its methods, or a plain function.
template <class... Args>
class Action {
 public:
  Action() = default;
  template <class T>
  Action(T* object, void (T::*method)(Args...))  // NOLINT: {this, &T::Method} reads well at call sites
      : target_(object), call_([object, method](Args... a) { (object->*method)(a...); }) {
    static_assert(sizeof(method) <= sizeof(Key));
    std::memcpy(key_.data(), &method, sizeof(method));
  }
  template <class T>
  Action(const Ref<T>& object, void (T::*method)(Args...)) : Action(object.Get(), method) {}
  Action(void (*function)(Args...))  // NOLINT
      : call_(function) {
    std::memcpy(key_.data(), &function, sizeof(function));
  }
  /// A closure with an owner (skipped once the owner dies) and a key that identifies it for removal.
  Action(Object* owner, std::function<void(Args...)> fn, uintptr_t key) : target_(owner), call_(std::move(fn)) {
    std::memcpy(key_.data(), &key, sizeof(key));
    closure_ = true;
  }

  /// Runs it unless its object died. Returns false when it was skipped.
  bool operator()(Args... args) const {
    if (!call_) return false;
    if (target_.handle().index != 0 && !target_) return false;
    call_(args...);
    return true;
  }
  Object* target() const { return target_.Get(); }
  bool operator==(const Action& o) const {
    return target_.handle() == o.target_.handle() && key_ == o.key_ && closure_ == o.closure_;
  }
  explicit operator bool() const { return static_cast<bool>(call_); }

 private:
  using Key = std::array<unsigned char, 16>;
  Ref<Object> target_;
  std::function<void(Args...)> call_;
  Key key_{};
  bool closure_ = false;
};

template <class... Args>
class Event {
 public:
  void AddListener(Action<Args...> action) {
    auto next = std::make_shared<std::vector<Action<Args...>>>(*listeners_);
    next->push_back(std::move(action));
    listeners_ = std::move(next);
  }
  /// Removes every registration of this object-and-method.
  void RemoveListener(const Action<Args...>& action) {
    auto next = std::make_shared<std::vector<Action<Args...>>>(*listeners_);
    std::erase(*next, action);
    listeners_ = std::move(next);
  }
  void RemoveAllListeners() { listeners_ = std::make_shared<std::vector<Action<Args...>>>(); }
  int ListenerCount() const { return static_cast<int>(listeners_->size()); }

  void Invoke(Args... args) const {
    const Argument dynamic = detail::DynamicArgument(args...);
    for (const auto& call : persistent_) call.Invoke(dynamic);
    auto snapshot = listeners_;  // a change during the raise counts from the next raise
    for (const auto& listener : *snapshot) {
      try {
        listener(args...);
      } catch (const std::exception& e) {
        detail::LogListenerError(listener.target(), e.what());
      }
    }
  }

  /// Calls set up in scene data; they run before the listeners added by code.
  std::vector<detail::PersistentCall>& persistentCalls() { return persistent_; }
  const std::vector<detail::PersistentCall>& persistentCalls() const { return persistent_; }

 private:
  std::shared_ptr<const std::vector<Action<Args...>>> listeners_ = std::make_shared<std::vector<Action<Args...>>>();
  std::vector<detail::PersistentCall> persistent_;
};

/// Scene data for an event: a list of {"target": path, "method": name, "argument": value}.
/// Copies made by Instantiate keep the calls, retargeted into the copy, but not the code listeners.
template <class... Args>
struct FieldCodec<Event<Args...>> {
  static bool Read(const DataNode& v, Event<Args...>& out, LoadContext& context) {
    if (!v.IsArray()) return false;
    auto& calls = out.persistentCalls();
    calls.clear();
    calls.reserve(v.Size());
    for (size_t i = 0; i < v.Size(); ++i) {
      DataNode entry = v[i];
      if (!entry.IsObject() || !entry["method"].IsString()) {
        context.Error(entry, "an event call needs a \"method\" (and usually a \"target\")");
        continue;
      }
      detail::PersistentCall& call = calls.emplace_back();
      call.method = entry["method"].AsString();
      DataNode arg = entry["argument"];
      if (arg.IsBool())
        call.argument = arg.AsBool();
      else if (arg.IsInteger())
        call.argument = static_cast<int>(arg.AsInt());
      else if (arg.IsNumber())
        call.argument = arg.AsFloat();
      else if (arg.IsString())
        call.argument = arg.AsString();
      size_t index = calls.size() - 1;
      if (arg.IsObject()) {
        if (!arg["object"].IsString()) {
          context.Error(arg, "an object argument is written {\"object\": path}");
        } else {
          call.passesObject = true;
          context.ResolveLater(arg, arg["object"].AsString(), [&calls, index](Object* found) {
            calls[index].objectArgument = found;
            return found != nullptr;
          });
        }
      }
      std::string path = entry["target"].AsString(".");
      std::string method = call.method;
      context.ResolveLater(entry, path, [&calls, index](Object* found) {
        calls[index].target = found;
        return found != nullptr;
      });
    }
    return true;
  }
  static void Copy(const Event<Args...>& s, Event<Args...>& d, CloneContext& context) {
    d.persistentCalls() = s.persistentCalls();
    for (auto& call : d.persistentCalls()) {
      if (Object* mapped = context.Find(call.target.Get())) call.target = mapped;
      if (Object* mapped = context.Find(call.objectArgument.Get())) call.objectArgument = mapped;
    }
  }
};

}  // namespace engine
