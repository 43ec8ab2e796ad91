/*
 * Reads and writes single points through one checked lookup, which tests for a missing array
 * before it tests the range.
 */
#include "ui_controls/tweens/vector3_array_wrapper.h"

#include <fmt/format.h>

#include "engine/core/ref.h"

namespace ui_controls {

namespace {
/// The point at `index`, after the checks an array access makes.
engine::Vector3& At(const std::shared_ptr<engine::List<engine::Vector3>>& points, int index) {
  if (!points) engine::ThrowNullReference(typeid(engine::List<engine::Vector3>));
  if (!points->InRange(index))
    throw engine::IndexOutOfRangeError(
        fmt::format("index {} is out of range for an array of {} points", index, points->size()));
  // The cast comes after the range check, since a negative index would wrap to a huge one.
  return (*points)[static_cast<size_t>(index)];
}
}  // namespace

engine::Vector3 Vector3ArrayWrapper::GetItem(int index) const { return At(Points, index); }

// Writes into the shared array, so other copies of the wrapper see the new point.
void Vector3ArrayWrapper::SetItem(int index, engine::Vector3 value) { At(Points, index) = value; }

}  // namespace ui_controls
