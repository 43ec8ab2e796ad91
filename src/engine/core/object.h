#pragma once
// Every engine thing that can be referenced from a scene derives from Object. Objects are
// reached through checked handles (Ref) that go null when the object dies.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Thrown when a null or dead Ref is used. The engine catches it around every callback,
/// logs it with the object's path and goes on with the frame.
class NullReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Thrown by checked containers on a bad index.
class IndexOutOfRangeError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

/// A slot in the object table: a handle is (index, generation).
struct ObjectHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
  constexpr bool operator==(const ObjectHandle&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Game objects and assets keep a name; a component's name is its game object's.
  virtual const std::string& name() const = 0;
  virtual void SetName(std::string name) = 0;
  ObjectHandle handle() const { return handle_; }
  /// True once the object was destroyed; its handles are null from then on.
  bool IsDestroyed() const { return destroyed_; }
  /// A readable location for log messages: the hierarchy path for scene objects.
  virtual std::string DebugPath() const { return name(); }

  /// Looks up a live object by handle; null when it died.
  static Object* Find(ObjectHandle handle);
  /// Number of live objects, for leak checks.
  static size_t LiveCount();

 protected:
  /// Marks the object dead: every handle to it reads null from now on. The memory stays valid
  /// until its owner frees it, so a call that destroyed its own object can still return.
  void MarkDestroyed();
  friend class World;

 private:
  ObjectHandle handle_;
  bool destroyed_ = false;
};

}  // namespace engine
