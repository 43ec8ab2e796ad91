#pragma once
// Reading a file the way a web request reads a page: start it, then look at it on a later frame. Only local
// paths and file:// URLs are served; nothing touches the network.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileRequest : public std::enable_shared_from_this<FileRequest> {
 public:
  enum class Result { InProgress, Success, ConnectionError, DataProcessingError };
  using Callback = std::function<void(const FileRequest&)>;

  /// A request for a path or a file:// URL; it does nothing until Send().
  static std::shared_ptr<FileRequest> Get(std::string url);
  /// Completes every sent request; the frame loop calls this once at the start of a frame, so a request
  /// sent during a frame completes on a later one.
  static void Poll();

  /// Queues the request; it completes on the next Poll(). Sending twice does nothing.
  void Send();
  /// Runs `done` when the request completes (at once if it already has).
  void OnCompleted(Callback done);

  bool IsDone() const { return result != Result::InProgress; }
  Result GetResult() const { return result; }
  /// Why it failed, empty on success.
  const std::string& Error() const { return error; }
  /// The bytes read; empty until done or on failure.
  const std::vector<std::uint8_t>& Data() const { return data; }
  std::string_view Text() const;
  /// 0 until done, then 1.
  float Progress() const { return IsDone() ? 1.0f : 0.0f; }

 private:
  explicit FileRequest(std::string url);
  void Complete();

  std::string url;
  Result result = Result::InProgress;
  std::string error;
  std::vector<std::uint8_t> data;
  bool sent = false;
  std::vector<Callback> waiting;
};

}  // namespace engine
