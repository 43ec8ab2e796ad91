#pragma once
// Field reading inside a content file other than a scene (a clip, a controller): assets are loaded by key through
// the file, so they stay loaded with it, and mistakes are logged with the file and the place.
#include <string>
#include <string_view>

#include "engine/assets/asset_loaders.h"
#include "engine/core/data_node.h"
#include "engine/core/field_codec.h"
#include "engine/core/log.h"

namespace engine::detail {

/// Parses a content file whose top level is an object; a missing node, with `file.error` set, otherwise.
inline DataNode ParseObjectFile(AssetFile& file, std::string_view kind) {
  std::string error;
  auto doc = DataDocument::Parse(file.bytes, file.path, error);
  if (!doc) {
    file.error = error;
    return {};
  }
  DataNode root = doc->Root();  // keeps the document alive
  if (!root.IsObject()) {
    file.error = "a " + std::string(kind) + " is a JSON object";
    return {};
  }
  return root;
}

class AssetFileContext final : public LoadContext {
 public:
  explicit AssetFileContext(AssetFile& file) : file_(file) {}

  void Error(const DataNode& where, std::string_view message) override {
    Debug::LogError(where.Where() + ": " + std::string(message));
  }
  void ResolveLater(const DataNode& where, std::string, std::function<bool(Object*)>) override {
    Error(where, "a content file of this kind cannot refer to objects of a scene");
  }
  Object* LoadAsset(const DataNode& where, const std::string& key, const std::type_info& type) override {
    std::string error;
    Object* asset = file_.Use(key, type, error);
    if (!asset) Error(where, error.empty() ? "the asset '" + key + "' could not be loaded" : error);
    return asset;
  }

 private:
  AssetFile& file_;
};

}  // namespace engine::detail
