#pragma once
// Reading the game's JSON tables from the streaming-assets folder into records.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_node.h"
#include "engine/core/field_codec.h"

namespace foundation {

/// Collects the first mistake found while reading a record from data, and the members no record has.
class DataFileContext final : public engine::LoadContext {
 public:
  void Error(const engine::DataNode& where, std::string_view message) override;
  /// Not a mistake in a table: the member is passed over and only noted.
  void UnknownField(const engine::DataNode& where, std::string_view name) override;
  void ResolveLater(const engine::DataNode& where, std::string path, std::function<bool(engine::Object*)>) override;
  engine::Object* LoadAsset(const engine::DataNode& where, const std::string& key, const std::type_info&) override;

  const std::string& error() const { return error_; }
  /// Where each unknown member stood (its pointer within the file), in the order read.
  const std::vector<std::string>& ignored() const { return ignored_; }

 private:
  std::string error_;
  std::vector<std::string> ignored_;
};

/// A table is one file holding one root record. The language list lies at the folder's root, base-language
/// strings under kBaseFolder, and every other table in the current language's folder. Members are matched by
/// name and missing ones keep their defaults; unknown members are ignored, with one plain log line naming them.
/// Text that is not JSON, a root that is not one record and a member of the wrong type make the file malformed.
class DataFileLoader {
 public:
  static constexpr std::string_view kLanguageFile = "languages";
  static constexpr std::string_view kBaseFolder = "base";
  static constexpr std::string_view kSeparator = "/";
  static constexpr std::string_view kSuffix = ".json";

  template <class T>
  static std::optional<T> Load(std::string_view name) {
    return LoadWithPrefix<T>(name, false);
  }
  /// The table, or nothing after one logged error naming the file and the mistake.
  template <class T>
  static std::optional<T> LoadWithPrefix(std::string_view name, bool base) {
    const std::string path = PathOf(name, base);
    std::optional<engine::DataNode> root = ReadRoot(path);
    if (!root) return std::nullopt;
    T record{};
    DataFileContext context;
    if (!engine::FieldCodec<T>::Read(*root, record, context)) context.Error(*root, "the file is not one record");
    if (!context.error().empty()) {
      ReportFailure(path, context.error());
      return std::nullopt;
    }
    if (!context.ignored().empty()) ReportIgnored(path, context.ignored());
    return record;
  }

  /// The file's full path by the rule above.
  static std::string PathOf(std::string_view name, bool base);

 private:
  static std::optional<engine::DataNode> ReadRoot(const std::string& path);
  static void ReportFailure(const std::string& path, std::string_view reason);
  static void ReportIgnored(const std::string& path, const std::vector<std::string>& members);
};

}  // namespace foundation
