#pragma once
#include <string>

#include "engine/core/object.h"

namespace engine {

/// Something loaded from content (a sprite, a clip, a material, a prefab's data). Scene fields
/// that hold an asset are written as its content key. Assets are owned by the asset system.
class Asset : public Object {
 public:
  Asset() = default;
  explicit Asset(std::string name) : name_(std::move(name)) {}
  const std::string& name() const override { return name_; }
  void SetName(std::string name) override { name_ = std::move(name); }
  /// The key or path it was loaded from; empty for assets made at run time.
  const std::string& key() const { return key_; }
  void SetKey(std::string key) { key_ = std::move(key); }

 private:
  std::string name_;
  std::string key_;
};

}  // namespace engine
