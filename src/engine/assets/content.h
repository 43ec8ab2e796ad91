#pragma once
// Where the game's content lives and how content keys name files in it.
//
// The content root holds settings/project.json, keys.json, the scenes of the build list and
// resources/. A content key is a path without its extension, under resources/ or else under the
// root: "parts/flap" is resources/parts/flap.json when a prefab is wanted, resources/parts/flap.png
// when a loader for the wanted type reads .png; "audio/examples/chime" is audio/examples/chime.ogg
// once a loader reads .ogg. keys.json may map a key to any path under the root instead:
//   { "keys": { "music/title": "audio/title-theme.ogg", "sprites/icons": "art/icons" } }
// A key that names a folder is a list of every file in it that the type's loaders read.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataDocument;

class Content {
 public:
  /// Sets the content folder: drops every cached and pending asset and scene request, then reads
  /// settings/project.json and keys.json (both optional).
  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();
  static std::filesystem::path ResourcesFolder() { return Root() / "resources"; }

  /// Reads a whole file; false with `error` set.
  static bool ReadFile(const std::filesystem::path& path, std::string& bytes, std::string& error);
  /// Reads and parses a data file; null with `error` set ("file: line N: reason").
  static std::shared_ptr<DataDocument> ReadDocument(const std::filesystem::path& path, std::string& error);
  /// A path for messages: relative to the content root when inside it.
  static std::string DisplayPath(const std::filesystem::path& path);

  /// The file a key names for one of `extensions` (keys.json, then resources/, then the root), or empty.
  static std::filesystem::path FindKeyFile(std::string_view key, const std::vector<std::string>& extensions);
  /// The folder a key names, or empty.
  static std::filesystem::path FindKeyFolder(std::string_view key);
  /// The folder under resources/ ("" for resources/ itself), or empty.
  static std::filesystem::path FindResourceFolder(std::string_view path);
  /// Puts an outside file in place of one resource path ("levels/1-0"), for tools that try content
  /// out; the program sets it, never the content. An empty file removes it. Kept across SetRoot.
  static void SetStandIn(std::string_view path, const std::filesystem::path& file);
  /// The file under resources/ (keys.json is not consulted), or empty.
  static std::filesystem::path FindResourceFile(std::string_view path, const std::vector<std::string>& extensions);
};

}  // namespace engine
