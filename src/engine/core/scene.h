#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"  // the roots are owned here, so the type must be complete

namespace engine {

/// A set of root objects. Live scenes run their objects' messages; a dormant scene only stores
/// objects (prefabs and other templates) for Instantiate.
class Scene {
 public:
  Scene(std::string name, int buildIndex, bool live) : name_(std::move(name)), buildIndex_(buildIndex), live_(live) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  bool live() const { return live_; }
  const std::string& path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  std::string path_;
  int buildIndex_;
  bool live_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
