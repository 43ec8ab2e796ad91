#pragma once
// Type descriptions. A component describes its scene fields and callable methods once, in
//   static void Describe(engine::TypeInfo<T>& type);
// and loading, cloning, button wiring, animation events and calls by name all use that.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/field_channels.h"
#include "engine/core/field_codec.h"

namespace engine {

class Component;
class Coroutine;
class TypeDescriptor;
template <class T>
class TypeInfo;
template <class T>
const TypeDescriptor& TypeOf();

/// The messages a behaviour may override. Only components that override one are visited for it.
enum class Message : uint32_t {
  Update = 1u << 0,
  FixedUpdate = 1u << 1,
  LateUpdate = 1u << 2,
  OnGUI = 1u << 3,
  /// Any of the 2D trigger and collision messages.
  Contacts2D = 1u << 4,
};

/// A value passed to a method called by name (button wiring, animation events, SendMessage).
using Argument = std::variant<std::monostate, int, float, bool, std::string, Object*>;

enum class ArgumentKind { None, Int, Float, Bool, String, Object };

/// One described field of a component type.
class FieldInfo {
 public:
  explicit FieldInfo(std::string name) : name_(std::move(name)) {}
  virtual ~FieldInfo() = default;
  const std::string& name() const { return name_; }
  /// Reads the field from data; false (with `context` told why) on a wrong type.
  virtual bool Read(Object& owner, const DataNode& value, LoadContext& context) const = 0;
  virtual void Copy(const Object& source, Object& target, CloneContext& context) const = 0;

  // What animation writes (see field_channels.h). A field without channels gives -1, and one that holds no
  // reference gives a null type and refuses every object.
  virtual int FindChannel(std::string_view /*channel*/) const { return -1; }
  virtual float GetChannel(const Object& /*owner*/, int /*channel*/) const { return 0; }
  virtual void SetChannel(Object& /*owner*/, int /*channel*/, float /*value*/) const {}
  virtual const std::type_info* ReferenceType() const { return nullptr; }
  /// False when `value` is not of the reference's type.
  virtual bool SetReference(Object& /*owner*/, Object* /*value*/) const { return false; }
  /// The object a reference field holds now; null when it holds none, its target died, or it is no reference.
  virtual Object* GetReference(const Object& /*owner*/) const { return nullptr; }

 private:
  std::string name_;
};

/// One method callable by name.
struct MethodInfo {
  std::string name;
  ArgumentKind argument = ArgumentKind::None;
  std::function<void(Object&, const Argument&)> invoke;
  /// Set for methods that return a coroutine; `invoke` then starts it on the owner.
  bool isCoroutine = false;
};

class TypeDescriptor {
 public:
  const std::string& name() const { return name_; }
  const TypeDescriptor* base() const { return base_; }
  std::type_index type() const { return type_; }
  uint32_t messages() const { return messages_; }
  bool Handles(Message m) const { return (messages_ & static_cast<uint32_t>(m)) != 0; }
  bool IsA(const TypeDescriptor& other) const;
  /// Creates a fresh instance; null for abstract types.
  std::unique_ptr<Component> Create() const;
  bool IsAbstract() const { return !factory_; }

  /// Fields and methods of this type and its described bases, bases first.
  const std::vector<std::shared_ptr<const FieldInfo>>& fields() const { return fields_; }
  const std::vector<MethodInfo>& methods() const { return methods_; }
  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;

 private:
  template <class T>
  friend class TypeInfo;
  template <class T>
  friend const TypeDescriptor& TypeOf();
  friend class TypeRegistry;
  std::string name_;
  const TypeDescriptor* base_ = nullptr;
  std::type_index type_ = typeid(void);
  uint32_t messages_ = 0;
  std::function<std::unique_ptr<Component>()> factory_;
  std::vector<std::shared_ptr<const FieldInfo>> fields_;
  std::vector<MethodInfo> methods_;
};

/// All component types known by name, for scene loading.
class TypeRegistry {
 public:
  static const TypeDescriptor* Find(std::string_view name);
  static std::vector<const TypeDescriptor*> All();
  static void Add(const TypeDescriptor* descriptor);
  /// "engine::ui::Button" -> "Button".
  static std::string ShortName(const std::type_info& type);
};

template <class T>
const TypeDescriptor& TypeOf();

namespace detail {
template <class B>
B DescribedClass(void (*)(TypeInfo<B>&));
template <class T>
concept HasDescribe = requires {
  &T::Describe;
};
template <class T, class Member>
struct ArgOf;
template <class T, class C, class A>
struct ArgOf<T, void (C::*)(A)> {
  using type = std::decay_t<A>;
};

template <class T, class F>
class MemberField final : public FieldInfo {
 public:
  MemberField(std::string name, F T::*member) : FieldInfo(std::move(name)), member_(member) {}
  bool Read(Object& owner, const DataNode& value, LoadContext& context) const override {
    return FieldCodec<F>::Read(value, static_cast<T&>(owner).*member_, context);
  }
  void Copy(const Object& source, Object& target, CloneContext& context) const override {
    FieldCodec<F>::Copy(static_cast<const T&>(source).*member_, static_cast<T&>(target).*member_, context);
  }
  int FindChannel(std::string_view channel) const override { return FieldChannels<F>::Find(channel); }
  float GetChannel(const Object& owner, int channel) const override {
    return FieldChannels<F>::Get(static_cast<const T&>(owner).*member_, channel);
  }
  void SetChannel(Object& owner, int channel, float value) const override {
    FieldChannels<F>::Set(static_cast<T&>(owner).*member_, channel, value);
  }
  const std::type_info* ReferenceType() const override { return FieldReference<F>::Type(); }
  bool SetReference(Object& owner, Object* value) const override {
    return FieldReference<F>::Set(static_cast<T&>(owner).*member_, value);
  }
  Object* GetReference(const Object& owner) const override {
    return FieldReference<F>::Get(static_cast<const T&>(owner).*member_);
  }

 private:
  F T::*member_;
};

/// A value read and written through a getter and a setter, for components whose fields are views of one
/// state (a rect transform's anchors and size): loading and copying then keep that state consistent.
template <class T, class V, class Getter, class Setter>
class PropertyField final : public FieldInfo {
 public:
  PropertyField(std::string name, Getter getter, Setter setter)
      : FieldInfo(std::move(name)), getter_(getter), setter_(setter) {}
  bool Read(Object& owner, const DataNode& value, LoadContext& context) const override {
    T& target = static_cast<T&>(owner);
    V v = (target.*getter_)();
    if (!FieldCodec<V>::Read(value, v, context)) return false;
    (target.*setter_)(v);
    return true;
  }
  void Copy(const Object& source, Object& target, CloneContext& context) const override {
    V v{};
    FieldCodec<V>::Copy((static_cast<const T&>(source).*getter_)(), v, context);
    (static_cast<T&>(target).*setter_)(v);
  }
  // Animation goes through the setter too, so that what the setter keeps consistent stays so.
  int FindChannel(std::string_view channel) const override { return FieldChannels<V>::Find(channel); }
  float GetChannel(const Object& owner, int channel) const override {
    return FieldChannels<V>::Get((static_cast<const T&>(owner).*getter_)(), channel);
  }
  void SetChannel(Object& owner, int channel, float value) const override {
    T& target = static_cast<T&>(owner);
    V v = (target.*getter_)();
    FieldChannels<V>::Set(v, channel, value);
    (target.*setter_)(v);
  }
  const std::type_info* ReferenceType() const override { return FieldReference<V>::Type(); }
  bool SetReference(Object& owner, Object* value) const override {
    T& target = static_cast<T&>(owner);
    V v = (target.*getter_)();
    if (!FieldReference<V>::Set(v, value)) return false;
    (target.*setter_)(v);
    return true;
  }
  Object* GetReference(const Object& owner) const override {
    return FieldReference<V>::Get((static_cast<const T&>(owner).*getter_)());
  }

 private:
  Getter getter_;
  Setter setter_;
};

template <class A>
constexpr ArgumentKind KindOf() {
  if constexpr (std::is_same_v<A, bool>)
    return ArgumentKind::Bool;
  else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>)
    return ArgumentKind::Int;
  else if constexpr (std::is_floating_point_v<A>)
    return ArgumentKind::Float;
  else if constexpr (std::is_same_v<A, std::string> || std::is_same_v<A, std::string_view>)
    return ArgumentKind::String;
  else
    return ArgumentKind::Object;
}

template <class A>
A ArgumentAs(const Argument& arg) {
  if constexpr (std::is_same_v<A, bool>) {
    if (auto* b = std::get_if<bool>(&arg)) return *b;
    if (auto* i = std::get_if<int>(&arg)) return *i != 0;
    return false;
  } else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>) {
    if (auto* i = std::get_if<int>(&arg)) return static_cast<A>(*i);
    if (auto* f = std::get_if<float>(&arg)) return static_cast<A>(Mathf::ToIntSafe(*f));
    return static_cast<A>(0);
  } else if constexpr (std::is_floating_point_v<A>) {
    if (auto* f = std::get_if<float>(&arg)) return static_cast<A>(*f);
    if (auto* i = std::get_if<int>(&arg)) return static_cast<A>(*i);
    return static_cast<A>(0);
  } else if constexpr (std::is_same_v<A, std::string> || std::is_same_v<A, std::string_view>) {
    if (auto* s = std::get_if<std::string>(&arg)) return A(*s);
    return A();
  } else if constexpr (std::is_pointer_v<A>) {
    // A game object stands for its first component of the type asked for, and a component for its game object.
    if (auto* o = std::get_if<Object*>(&arg))
      return dynamic_cast<A>(ResolveAs(*o, typeid(std::remove_cv_t<std::remove_pointer_t<A>>),
                                       [](Object* x) { return dynamic_cast<A>(x) != nullptr; }));
    return nullptr;
  } else {
    static_assert(std::is_pointer_v<A>, "methods called by name take bool, int, float, string or an object pointer");
  }
}

/// Starts a coroutine on a behaviour; defined with Behaviour.
void StartNamedCoroutine(Object& owner, Coroutine routine, const std::string& name);
}  // namespace detail

/// The builder handed to Describe.
template <class T>
class TypeInfo {
 public:
  explicit TypeInfo(TypeDescriptor& d) : d_(d) {}

  /// Takes over the fields and methods of a described base class.
  template <class B>
  TypeInfo& Base() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeDescriptor& base = TypeOf<B>();
    d_.base_ = &base;
    d_.fields_.insert(d_.fields_.begin(), base.fields().begin(), base.fields().end());
    d_.methods_.insert(d_.methods_.begin(), base.methods().begin(), base.methods().end());
    return *this;
  }

  template <class C, class F>
  TypeInfo& Field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    d_.fields_.push_back(std::make_shared<detail::MemberField<C, F>>(std::move(name), member));
    return *this;
  }

  /// A field set through its setter, in the order described, when loaded or copied. Not for references,
  /// which resolve after the whole tree is built.
  template <class C, class G, class V>
  TypeInfo& Property(std::string name, G (C::*getter)() const, void (C::*setter)(V)) {
    static_assert(std::is_base_of_v<C, T>);
    using Value = std::decay_t<V>;
    d_.fields_.push_back(std::make_shared<detail::PropertyField<C, Value, decltype(getter), decltype(setter)>>(
        std::move(name), getter, setter));
    return *this;
  }

  template <class C, class R>
  TypeInfo& Method(std::string name, R (C::*method)()) {
    static_assert(std::is_base_of_v<C, T>);
    MethodInfo m;
    m.name = name;
    if constexpr (std::is_same_v<R, Coroutine>) {
      m.isCoroutine = true;
      m.invoke = [method, name](Object& o, const Argument&) {
        detail::StartNamedCoroutine(o, (static_cast<C&>(o).*method)(), name);
      };
    } else {
      m.invoke = [method](Object& o, const Argument&) { (static_cast<C&>(o).*method)(); };
    }
    Replace(std::move(m));
    return *this;
  }

  template <class C, class A>
  TypeInfo& Method(std::string name, void (C::*method)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    using Arg = std::decay_t<A>;
    MethodInfo m;
    m.name = std::move(name);
    m.argument = detail::KindOf<Arg>();
    m.invoke = [method](Object& o, const Argument& a) { (static_cast<C&>(o).*method)(detail::ArgumentAs<Arg>(a)); };
    Replace(std::move(m));
    return *this;
  }

 private:
  void Replace(MethodInfo m) {
    for (auto& existing : d_.methods_) {
      if (existing.name == m.name) {
        existing = std::move(m);
        return;
      }
    }
    d_.methods_.push_back(std::move(m));
  }
  TypeDescriptor& d_;
};

namespace detail {
template <class T>
uint32_t MessagesOf();
}

/// The description of T, built on first use from T::Describe.
template <class T>
const TypeDescriptor& TypeOf() {
  static const TypeDescriptor* descriptor = [] {
    auto* d = new TypeDescriptor();  // lives for the whole run
    d->name_ = TypeRegistry::ShortName(typeid(T));
    d->type_ = typeid(T);
    d->messages_ = detail::MessagesOf<T>();
    if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      d->factory_ = [] { return std::unique_ptr<Component>(new T()); };
    }
    if constexpr (detail::HasDescribe<T>) {
      using Described = decltype(detail::DescribedClass(&T::Describe));
      TypeInfo<T> builder(*d);
      if constexpr (std::is_same_v<Described, T>)
        T::Describe(builder);
      else
        builder.template Base<Described>();
    }
    TypeRegistry::Add(d);
    return d;
  }();
  return *descriptor;
}

/// Makes T known by name to scene loading; each folder lists its types once.
template <class... T>
void RegisterTypes() {
  (TypeOf<T>(), ...);
}

}  // namespace engine
