/*
 * Serves local files through a request that is created, sent and completed in separate steps.
 * Send() puts the request in a shared queue, and Poll() empties that queue and completes each
 * request in the order sent, reading the file in one blocking go. Complete() sorts the URL by
 * scheme, stores the result with either data or an error, and only then runs the callbacks, so
 * they see a finished request.
 */
#include "engine/services/file_request.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/services/data_folder.h"

namespace engine {

namespace {

std::vector<std::shared_ptr<FileRequest>>& Pending() {
  static std::vector<std::shared_ptr<FileRequest>> pending;
  return pending;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "/a/b%20c" -> "/a/b c"; a "localhost" host is allowed. False for a URL that names another host.
bool PathOfFileUrl(std::string_view rest, std::string& path) {
  // Removes 9 of the 10 characters, keeping the slash that starts the path.
  if (rest.starts_with("localhost/")) rest.remove_prefix(9);
  if (!rest.starts_with('/')) return false;
  path.clear();
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // "%20" becomes 2 * 16 + 0 = 32, a space. An incomplete or non-hex escape, such as a final
    // "%2", is copied as it stands.
    if (rest[i] == '%' && i + 2 < rest.size() && HexDigit(rest[i + 1]) >= 0 && HexDigit(rest[i + 2]) >= 0) {
      path += static_cast<char>(HexDigit(rest[i + 1]) * 16 + HexDigit(rest[i + 2]));
      i += 2;
    } else {
      path += rest[i];
    }
  }
  return true;
}

// The scheme of a URL in lower case, or empty for a plain path.
std::string SchemeOf(std::string_view url) {
  const std::size_t colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return scheme;
}

}  // namespace

FileRequest::FileRequest(std::string url) : url(std::move(url)) {}

std::shared_ptr<FileRequest> FileRequest::Get(std::string url) {
  return std::shared_ptr<FileRequest>(new FileRequest(std::move(url)));
}

void FileRequest::Send() {
  if (sent) return;
  sent = true;
  // The queue shares ownership, so the request survives until the poll even if the caller drops
  // its pointer. shared_from_this() relies on Get() having made the object.
  Pending().push_back(shared_from_this());
}

void FileRequest::OnCompleted(Callback done) {
  // An empty std::function would throw when called.
  if (!done) return;
  if (IsDone())
    done(*this);
  else
    waiting.push_back(std::move(done));
}

std::string_view FileRequest::Text() const { return {reinterpret_cast<const char*>(data.data()), data.size()}; }

void FileRequest::Poll() {
  // Requests sent by a completion callback wait for the next poll.
  auto batch = std::move(Pending());
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  Pending().clear();
  for (auto& request : batch) request->Complete();
}

void FileRequest::Complete() {
  const std::string scheme = SchemeOf(url);
  // A plain path is used unchanged, without decoding percent signs; only a file URL replaces it.
  std::string path = url;
  if (scheme == "http" || scheme == "https") {
    result = Result::ConnectionError;
    error = fmt::format("{}: network requests are not available; only local files can be read", url);
  } else if (!scheme.empty() && (scheme != "file" || !PathOfFileUrl(std::string_view(url).substr(7), path))) {
    result = Result::ConnectionError;
    error = fmt::format("{}: only local paths and file:// URLs can be read", url);
  } else if (FileReadResult file = ReadWholeFile(path); file.state == FileState::Read) {
    result = Result::Success;
    data.assign(file.bytes.begin(), file.bytes.end());
  } else {
    result = Result::ConnectionError;
    error = file.state == FileState::Absent ? fmt::format("cannot read {}: no such file", path) : file.error;
  }
  // Taken out of the member first, so a callback that registers another does not alter the list
  // being walked; the new one runs at once, as the result is already set.
  auto callbacks = std::move(waiting);
  waiting.clear();
  for (auto& done : callbacks) done(*this);
}

}  // namespace engine
