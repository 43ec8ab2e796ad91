#pragma once
#include <fmt/format.h>

#include <vector>

#include "engine/core/object.h"

namespace engine {

/// A growable array whose [] is bounds-checked: scene-supplied arrays are indexed through it,
/// so a content mistake throws IndexOutOfRangeError (caught and logged by the engine) instead of
/// reaching undefined behaviour.
template <class T>
class List : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  List() = default;
  List(std::vector<T> v) : std::vector<T>(std::move(v)) {}  // NOLINT

  T& operator[](size_t i) { return this->at(Check(i)); }
  const T& operator[](size_t i) const { return this->at(Check(i)); }
  int Count() const { return static_cast<int>(this->size()); }
  bool InRange(long long i) const { return i >= 0 && static_cast<size_t>(i) < this->size(); }

 private:
  size_t Check(size_t i) const {
    if (i >= this->size()) {
      throw IndexOutOfRangeError(
          fmt::format("index {} is out of range for a list of {}", static_cast<long long>(i), this->size()));
    }
    return i;
  }
};

}  // namespace engine
