/*
 * Turns a table's name into a full path, fetches the file's text and parses it into the root node
 * from which the header's template fills a record. ReadRoot logs its own failures and returns
 * nothing, so its caller simply stops. Mistakes inside the record are gathered by DataFileContext
 * instead, and the template looks at them once the whole record has been read.
 */
#include "foundation/data/data_file_loader.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/services/application.h"
#include "engine/services/data_folder.h"
#include "engine/services/file_request.h"
#include "foundation/localisation/language_settings.h"
#include "foundation/streaming/streaming_path_util.h"

namespace foundation {

// The stored text doubles as the failure flag: the loader rejects the table when it is not empty.
// The format always adds ": ", so even an empty message counts.
void DataFileContext::Error(const engine::DataNode& where, std::string_view message) {
  if (error_.empty()) error_ = fmt::format("{}: {}", where.Where(), message);
}

// The log line names the file once for all members, so the file name is cut from each position:
// "a.json: /x/0" in file "a.json" is kept as "/x/0".
void DataFileContext::UnknownField(const engine::DataNode& where, std::string_view) {
  const std::string at = where.Where();
  const std::string prefix = where.File() + ": ";
  ignored_.push_back(at.starts_with(prefix) ? at.substr(prefix.size()) : at);
}

// The path and the callback are dropped; recording an error is enough to have the whole table
// rejected.
void DataFileContext::ResolveLater(const engine::DataNode& where, std::string, std::function<bool(engine::Object*)>) {
  Error(where, "a table holds no object references");
}

engine::Object* DataFileContext::LoadAsset(const engine::DataNode& where, const std::string&, const std::type_info&) {
  Error(where, "a table holds no assets");
  return nullptr;
}

// With current language "xx", the name "levels" gives "xx/levels.json", or "base/levels.json" when
// base is set; "languages" gives "languages.json" whatever base says.
std::string DataFileLoader::PathOf(std::string_view name, bool base) {
  std::string relative(name);
  if (name != kLanguageFile)
    relative =
        fmt::format("{}{}{}", base ? kBaseFolder : std::string_view(LanguageSettings::Current()), kSeparator, name);
  return StreamingPathUtil::Combine(engine::Application::StreamingAssetsPath(), relative + std::string(kSuffix));
}

void DataFileLoader::ReportFailure(const std::string& path, std::string_view reason) {
  engine::Debug::LogError(fmt::format("data file {} cannot be used: {}", path, reason));
}

void DataFileLoader::ReportIgnored(const std::string& path, const std::vector<std::string>& members) {
  engine::Debug::Log(fmt::format("data file {}: unknown members ignored: {}", path, fmt::join(members, ", ")));
}

std::optional<engine::DataNode> DataFileLoader::ReadRoot(const std::string& path) {
  std::string text;
  if (engine::Application::Platform() == engine::RuntimePlatform::Android) {
    // Files inside the package are read as a request; it is waited for here, on the spot.
    auto request = engine::FileRequest::Get(path);
    // Loading is synchronous, so the calling thread stays in the loop below, polling until the
    // request is done.
    request->Send();
    while (!request->IsDone()) engine::FileRequest::Poll();
    if (request->GetResult() != engine::FileRequest::Result::Success) {
      ReportFailure(path, request->Error());
      return std::nullopt;
    }
    text = request->Text();
  } else {
    engine::FileReadResult read = engine::ReadWholeFile(path);
    // An absent file carries its own wording here; any other state short of Read passes on the
    // reader's error text.
    if (read.state != engine::FileState::Read) {
      ReportFailure(path, read.state == engine::FileState::Absent ? "there is no such file" : read.error);
      return std::nullopt;
    }
    text = std::move(read.bytes);
  }
  std::string error;
  // A null document is the sign of failure, and the reason then comes back through the error
  // argument.
  std::shared_ptr<engine::DataDocument> document = engine::DataDocument::Parse(text, path, error);
  if (!document) {
    ReportFailure(path, error);
    return std::nullopt;
  }
  return document->Root();
}

}  // namespace foundation
