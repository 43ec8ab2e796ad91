#pragma once
// One array of points as a value, so that an array of wrappers is a two-level table of points.
#include <memory>

#include "engine/core/field_codec.h"
#include "engine/core/list.h"
#include "engine/core/vector.h"

namespace ui_controls {

struct Vector3ArrayWrapper {
  /// Shared by copies of the wrapper, as an array reference is; may be null.
  std::shared_ptr<engine::List<engine::Vector3>> Points;

  /// Throws IndexOutOfRangeError for an index outside the array and NullReferenceError without one.
  engine::Vector3 GetItem(int index) const;
  void SetItem(int index, engine::Vector3 value);
};

}  // namespace ui_controls

namespace engine {
/// Scene data: a list of points; a copy made by Instantiate owns its own array.
template <>
struct FieldCodec<ui_controls::Vector3ArrayWrapper> {
  static bool Read(const DataNode& v, ui_controls::Vector3ArrayWrapper& out, LoadContext& context) {
    auto points = std::make_shared<List<Vector3>>();
    if (!FieldCodec<List<Vector3>>::Read(v, *points, context)) return false;
    out.Points = std::move(points);
    return true;
  }
  static void Copy(const ui_controls::Vector3ArrayWrapper& s, ui_controls::Vector3ArrayWrapper& d, CloneContext&) {
    d.Points = s.Points ? std::make_shared<List<Vector3>>(*s.Points) : nullptr;
  }
};
}  // namespace engine
