#pragma once
// How each kind of described field is read from data and copied by Instantiate. Add a
// specialisation of FieldCodec<F> to make a new type usable as a scene field.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/data_node.h"
#include "engine/core/list.h"
#include "engine/core/quaternion.h"
#include "engine/core/rect.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Asset;

/// What field reading needs from the loader: deferred reference resolution and asset lookup.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  /// Reports a content mistake at `where`; loading goes on.
  virtual void Error(const DataNode& where, std::string_view message) = 0;
  /// A member of a record that the record does not describe. A mistake unless the loader says otherwise.
  virtual void UnknownField(const DataNode& where, std::string_view name) {
    Error(where, "unknown field '" + std::string(name) + "'");
  }
  /// Resolves `path` (relative to the object being read) once the whole tree exists, then
  /// calls `assign` with the object found, or reports the dangling reference.
  virtual void ResolveLater(const DataNode& where, std::string path, std::function<bool(Object*)> assign) = 0;
  /// Loads an asset by key for a field of the given type; null (after an error) when missing.
  virtual Object* LoadAsset(const DataNode& where, const std::string& key, const std::type_info& type) = 0;
};

/// Maps originals to their copies while Instantiate copies a tree.
class CloneContext {
 public:
  void Map(const Object* original, Object* copy) { map_[original] = copy; }
  Object* Find(const Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

/// Finds the T a reference names: the object itself, a component of a game object, or the
/// game object of a component. Defined with GameObject.
Object* ResolveAs(Object* found, const std::type_info& type, const std::function<bool(Object*)>& isT);

template <class F, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static bool Read(const DataNode& v, bool& out, LoadContext&) {
    if (v.IsBool())
      out = v.AsBool();
    else if (v.IsInteger())
      out = v.AsInt() != 0;
    else
      return false;
    return true;
  }
  static void Copy(const bool& s, bool& d, CloneContext&) { d = s; }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_integral_v<F> && !std::is_same_v<F, bool>>> {
  static bool Read(const DataNode& v, F& out, LoadContext&) {
    if (!v.IsNumber()) return false;
    long long value = v.AsInt(std::numeric_limits<long long>::min());
    if (value == std::numeric_limits<long long>::min()) return false;
    if (value < static_cast<long long>(std::numeric_limits<F>::min()) ||
        (value > 0 &&
         static_cast<unsigned long long>(value) > static_cast<unsigned long long>(std::numeric_limits<F>::max())))
      return false;
    out = static_cast<F>(value);
    return true;
  }
  static void Copy(const F& s, F& d, CloneContext&) { d = s; }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static bool Read(const DataNode& v, F& out, LoadContext&) {
    if (!v.IsNumber()) return false;
    out = static_cast<F>(v.AsDouble());
    return true;
  }
  static void Copy(const F& s, F& d, CloneContext&) { d = s; }
};

/// Enumerations are stored as their number.
template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_enum_v<F>>> {
  static bool Read(const DataNode& v, F& out, LoadContext&) {
    if (!v.IsInteger()) return false;
    out = static_cast<F>(v.AsInt());
    return true;
  }
  static void Copy(const F& s, F& d, CloneContext&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const DataNode& v, std::string& out, LoadContext&) {
    if (!v.IsString()) return false;
    out = v.AsString();
    return true;
  }
  static void Copy(const std::string& s, std::string& d, CloneContext&) { d = s; }
};

/// Vectors, colours and rectangles are arrays of numbers; a colour may also be "#RRGGBB[AA]".
template <class F, size_t N>
struct FloatArrayCodec {
  static bool Read(const DataNode& v, F& out, LoadContext&) {
    if (!v.IsArray() || v.Size() != N) return false;
    for (size_t i = 0; i < N; ++i) {
      if (!v[i].IsNumber()) return false;
      Component(out, i) = v[i].AsFloat();
    }
    return true;
  }
  static void Copy(const F& s, F& d, CloneContext&) { d = s; }
  static float& Component(F& value, size_t i) {
    if constexpr (std::is_same_v<F, Rect>) {
      float* parts[] = {&value.x, &value.y, &value.width, &value.height};
      return *parts[i];
    } else {
      return value[static_cast<int>(i)];
    }
  }
};
template <>
struct FieldCodec<Vector2> : FloatArrayCodec<Vector2, 2> {};
template <>
struct FieldCodec<Vector3> : FloatArrayCodec<Vector3, 3> {};
template <>
struct FieldCodec<Vector4> : FloatArrayCodec<Vector4, 4> {};
template <>
struct FieldCodec<Rect> : FloatArrayCodec<Rect, 4> {};
template <>
struct FieldCodec<Color> {
  static bool Read(const DataNode& v, Color& out, LoadContext& c) {
    if (v.IsString()) return Color::TryParseHtml(v.AsString(), out);
    if (v.IsArray() && v.Size() == 3) {
      Vector3 rgb;
      if (!FieldCodec<Vector3>::Read(v, rgb, c)) return false;
      out = Color(rgb.x, rgb.y, rgb.z, 1);
      return true;
    }
    if (!v.IsArray() || v.Size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
      if (!v[i].IsNumber()) return false;
      out[i] = v[i].AsFloat();
    }
    return true;
  }
  static void Copy(const Color& s, Color& d, CloneContext&) { d = s; }
};
template <>
struct FieldCodec<Color32> {
  static bool Read(const DataNode& v, Color32& out, LoadContext& c) {
    Color colour;
    if (!FieldCodec<Color>::Read(v, colour, c)) return false;
    out = colour;
    return true;
  }
  static void Copy(const Color32& s, Color32& d, CloneContext&) { d = s; }
};
/// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
  static bool Read(const DataNode& v, Quaternion& out, LoadContext& c) {
    Vector3 euler;
    if (!FieldCodec<Vector3>::Read(v, euler, c)) return false;
    out = Quaternion::Euler(euler);
    return true;
  }
  static void Copy(const Quaternion& s, Quaternion& d, CloneContext&) { d = s; }
};
template <>
struct FieldCodec<Vector2Int> {
  static bool Read(const DataNode& v, Vector2Int& out, LoadContext&) {
    if (!v.IsArray() || v.Size() != 2 || !v[0].IsInteger() || !v[1].IsInteger()) return false;
    out = {static_cast<int>(v[0].AsInt()), static_cast<int>(v[1].AsInt())};
    return true;
  }
  static void Copy(const Vector2Int& s, Vector2Int& d, CloneContext&) { d = s; }
};

/// A reference is a path to an object of the same tree ("Child/Grandchild", "..", "/Root/X"),
/// or, for assets, a content key. Copies made by Instantiate point into the copy when the
/// original target lies inside the copied tree.
template <class T>
struct FieldCodec<Ref<T>> {
  static bool Read(const DataNode& v, Ref<T>& out, LoadContext& context) {
    if (v.IsNull()) {
      out = nullptr;
      return true;
    }
    if (!v.IsString()) return false;
    std::string key = v.AsString();
    if constexpr (std::is_base_of_v<Asset, T>) {
      out = dynamic_cast<T*>(context.LoadAsset(v, key, typeid(T)));
      return true;
    } else {
      Ref<T>* target = &out;
      context.ResolveLater(v, std::move(key), [target](Object* found) {
        Object* resolved = ResolveAs(found, typeid(T), [](Object* o) { return dynamic_cast<T*>(o) != nullptr; });
        if (!resolved) return false;
        *target = dynamic_cast<T*>(resolved);
        return true;
      });
      return true;
    }
  }
  static void Copy(const Ref<T>& s, Ref<T>& d, CloneContext& context) {
    T* original = s.Get();
    Object* asObject = nullptr;
    if constexpr (std::is_base_of_v<Object, T>)
      asObject = original;
    else
      asObject = dynamic_cast<Object*>(original);
    Object* copy = context.Find(asObject);
    d = copy ? dynamic_cast<T*>(copy) : original;
  }
};

template <class E, class A>
struct SequenceCodec {
  static bool Read(const DataNode& v, A& out, LoadContext& context) {
    if (!v.IsArray()) return false;
    out.clear();
    out.resize(v.Size());
    for (size_t i = 0; i < v.Size(); ++i) {
      if (!FieldCodec<E>::Read(v[i], out.at(i), context)) {
        context.Error(v[i], "wrong type of value in a list");
      }
    }
    return true;
  }
  static void Copy(const A& s, A& d, CloneContext& context) {
    d.clear();
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) FieldCodec<E>::Copy(s.at(i), d.at(i), context);
  }
};
template <class E>
struct FieldCodec<std::vector<E>> : SequenceCodec<E, std::vector<E>> {};
template <class E>
struct FieldCodec<List<E>> : SequenceCodec<E, List<E>> {};

template <class E, size_t N>
struct FieldCodec<std::array<E, N>> {
  static bool Read(const DataNode& v, std::array<E, N>& out, LoadContext& context) {
    if (!v.IsArray() || v.Size() != N) return false;
    for (size_t i = 0; i < N; ++i)
      if (!FieldCodec<E>::Read(v[i], out[i], context)) return false;
    return true;
  }
  static void Copy(const std::array<E, N>& s, std::array<E, N>& d, CloneContext& context) {
    for (size_t i = 0; i < N; ++i) FieldCodec<E>::Copy(s[i], d[i], context);
  }
};

/// Plain records (not objects) describe their fields with
///   static void Describe(engine::RecordInfo<R>& record);
template <class R>
class RecordInfo {
 public:
  template <class F>
  RecordInfo& Field(std::string name, F R::*member) {
    fields_.push_back(
        {std::move(name),
         [member](const DataNode& v, R& r, LoadContext& c) { return FieldCodec<F>::Read(v, r.*member, c); },
         [member](const R& s, R& d, CloneContext& c) { FieldCodec<F>::Copy(s.*member, d.*member, c); }});
    return *this;
  }
  struct Entry {
    std::string name;
    std::function<bool(const DataNode&, R&, LoadContext&)> read;
    std::function<void(const R&, R&, CloneContext&)> copy;
  };
  const std::vector<Entry>& fields() const { return fields_; }

 private:
  std::vector<Entry> fields_;
};

template <class R>
concept DescribedRecord = requires(RecordInfo<R>& info) {
  R::Describe(info);
};

template <class R>
const RecordInfo<R>& RecordOf() {
  static const RecordInfo<R> info = [] {
    RecordInfo<R> r;
    R::Describe(r);
    return r;
  }();
  return info;
}

template <DescribedRecord R>
struct FieldCodec<R> {
  static bool Read(const DataNode& v, R& out, LoadContext& context) {
    if (!v.IsObject()) return false;
    const auto& fields = RecordOf<R>().fields();
    for (const std::string& key : v.Keys()) {
      bool known = false;
      for (const auto& f : fields) {
        if (f.name != key) continue;
        known = true;
        if (!f.read(v[key], out, context)) context.Error(v[key], "wrong type for field '" + key + "'");
      }
      if (!known) context.UnknownField(v[key], key);
    }
    return true;
  }
  static void Copy(const R& s, R& d, CloneContext& context) {
    d = s;
    for (const auto& f : RecordOf<R>().fields()) f.copy(s, d, context);
  }
};

}  // namespace engine
