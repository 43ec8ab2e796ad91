#pragma once
// The loaders that turn file bytes into assets, registered per asset type and file extension.
// Graphics, audio and others plug their types in here:
//   AssetLoaders::Register<Sprite>({".png", ".svg"}, [](AssetFile& file) { ... });
// A loader that cannot read its file returns null and says why in file.error.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/asset.h"

namespace engine {

/// What a loader gets: the file's name for messages, its bytes, and where it lies.
struct AssetFile {
  std::string path;  ///< For messages: relative to the content root, or "bundle/entry".
  std::string_view bytes;
  std::filesystem::path file;  ///< The file on disk, for loaders that read neighbours; empty in a bundle.
  std::string error;           ///< Set by a loader that fails.

  /// Loads an asset that this one refers to (a clip's sprites, a controller's clips) by its content key. It stays
  /// loaded as long as this one. Null, with `error` set, when it cannot be loaded.
  Object* Use(std::string_view key, std::type_index type, std::string& error);
  std::vector<uint64_t> uses;  ///< The asset database entries loaded through Use.
};

class AssetLoaders {
 public:
  using LoadMany = std::function<std::vector<std::unique_ptr<Asset>>(AssetFile&)>;
  struct Loader {
    std::type_index type = typeid(void);
    std::string extension;  ///< With its dot: ".png".
    LoadMany load;
  };

  template <class T>
  static void Register(const std::vector<std::string>& extensions, std::function<std::unique_ptr<T>(AssetFile&)> load) {
    static_assert(std::is_base_of_v<Asset, T>, "assets derive from engine::Asset");
    Add(typeid(T), extensions, [load](AssetFile& file) {
      std::vector<std::unique_ptr<Asset>> out;
      if (std::unique_ptr<T> asset = load(file)) out.push_back(std::move(asset));
      return out;
    });
  }

  /// The loader of `type` for files with `extension`; for type Asset, any loader of that
  /// extension. Null when there is none.
  static const Loader* Find(std::type_index type, std::string_view extension);
  /// The extensions `type` can be read from, in registration order.
  static std::vector<std::string> ExtensionsOf(std::type_index type);
  /// Later registrations for a type and extension replace earlier ones.
  static void Add(std::type_index type, const std::vector<std::string>& extensions, LoadMany load);
};

}  // namespace engine
