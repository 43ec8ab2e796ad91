/*
 * Draws a panel for picking streaming files, access modes and read methods, times the chosen
 * combinations and lists the results. The button in OnGUI starts ReadBenchmark, which awaits one
 * MeasureRead after another. Each measurement reports through a callback into a Record shared with
 * ReadBenchmark, which then copies it into results for the list and the text file. These
 * coroutines are started on the marker component, because the panel disables itself during a run
 * until FinishRun enables it again.
 */
#include "samples/benchmark/streaming_benchmark_panel.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/profiler.h"
#include "engine/graphics/screen.h"
#include "engine/services/application.h"
#include "engine/services/atomic_file.h"
#include "engine/services/file_request.h"
#include "engine/ui/gui.h"
#include "engine/ui/gui_layout.h"
#include "foundation/streaming/streaming_files.h"
#include "foundation/streaming/streaming_path_util.h"

namespace samples {

namespace {

using engine::ui::GuiLayout;
using foundation::StreamingFiles;
namespace fs = std::filesystem;

// Besides bounding the slider, this is the floor for a run's count, which keeps the averages in
// MeasureRead from dividing by zero.
constexpr int kMinIterations = 1;
constexpr int kMaxIterations = 20;
/// Bytes of a throw-away allocation at start-up, to show the heap figures move.
constexpr int64_t kProbeBytes = 209715200;
constexpr float kFileListHeight = 300;
constexpr const char* kLogPrefix = "[Streaming benchmark] ";
constexpr const char* kLineBreakStandIn = " | ";

/// An access that found nothing where it looked.
class InvalidOperation : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};
/// A download that came back with an error text.
class DownloadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The first matching type decides the kind. Anything not listed, such as the runtime_error that
// ReadWholeFile throws for a file it cannot open, stays a plain "Error". The result list shows the
// kind, the results file the longer description.
StreamingBenchmarkPanel::Failure FailureOf(const std::exception& e) {
  const char* kind = "Error";
  if (dynamic_cast<const InvalidOperation*>(&e))
    kind = "InvalidOperation";
  else if (dynamic_cast<const DownloadError*>(&e))
    kind = "DownloadError";
  else if (dynamic_cast<const foundation::StreamingFileNotFound*>(&e))
    kind = "FileNotFound";
  else if (dynamic_cast<const foundation::StreamingPathError*>(&e))
    kind = "PathError";
  else if (dynamic_cast<const std::invalid_argument*>(&e))
    kind = "ArgumentError";
  else if (dynamic_cast<const fs::filesystem_error*>(&e))
    kind = "FileSystemError";
  return {kind, fmt::format("{}: {}", kind, e.what())};
}

/// The whole file, or a thrown error naming the path.
std::string ReadWholeFile(const std::string& path) {
  if (path.empty()) throw std::invalid_argument("path: the path is empty");
  // Binary mode turns off line-ending translation, so the string's size is the file's size in
  // bytes.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Converts to units of 100 nanoseconds, the ones FormatTimeSpan expects: 1.5 ms is 1500000 ns, or
// 15000 ticks.
int64_t Ticks(std::chrono::steady_clock::duration d) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(d).count() / 100;
}

/// Whether every bit of `flag` is in `flags`.
bool Has(int flags, int flag) { return (flags & flag) == flag; }

/// One flag of a row as a toggle: ticking sets it, unticking clears it, except that the last ticked flag of the row
/// stays ticked. Returns whether it is set.
bool FlagToggle(int& flags, int flag, const char* caption) {
  const bool set = Has(flags, flag);
  if (GuiLayout::Toggle(set, caption)) {
    // With flags 3, unticking 1 leaves 2; unticking 2 then changes nothing, because it is the
    // whole mask, and the toggle is drawn ticked again on the next pass.
    flags |= flag;
  } else if (set && flags != flag) {
    flags &= ~flag;
  }
  return Has(flags, flag);
}

}  // namespace

// The success end of a measurement. The first three figures are means per iteration, while the
// last is the largest growth seen in a single iteration.
void StreamingBenchmarkPanel::TimingClosure::Result(int64_t time, int64_t bytes, int64_t allocated, int64_t largest) {
  record->meanTime = time;
  record->meanBytes = bytes;
  record->meanAllocated = allocated;
  record->maxAllocated = largest;
}

void StreamingBenchmarkPanel::Describe(engine::TypeInfo<StreamingBenchmarkPanel>& type) {
  type.Field("targetBehaviour", &StreamingBenchmarkPanel::targetBehaviour)
      .Field("iterations", &StreamingBenchmarkPanel::iterations)
      .Field("writeResultsFile", &StreamingBenchmarkPanel::writeResultsFile)
      .Field("modeFlags", &StreamingBenchmarkPanel::modeFlags)
      .Field("methodFlags", &StreamingBenchmarkPanel::methodFlags)
      .Method("DisableTarget", &StreamingBenchmarkPanel::DisableTarget)
      .Method("EnableTarget", &StreamingBenchmarkPanel::EnableTarget);
}

// These names serve as toggle captions as well as the method column of the list and the results
// file.
const char* StreamingBenchmarkPanel::Name(ReadMethod method) {
  switch (method) {
    case ReadMethod::FileFacade:
      return "FileFacade";
    case ReadMethod::LegacyWww:
      return "LegacyWww";
    case ReadMethod::DirectFile:
      return "DirectFile";
    case ReadMethod::WebRequest:
      return "WebRequest";
  }
  return "?";
}

const char* StreamingBenchmarkPanel::Name(ReadMode mode) { return mode == ReadMode::Exists ? "Exists" : "ReadAll"; }

// Writes [days.]hh:mm:ss[.fraction], leaving out days and fraction when they are zero. The
// fraction has seven digits because a second has 10000000 ticks: 15000 ticks give
// 00:00:00.0015000, and 90061 whole seconds give 1.01:01:01.
std::string StreamingBenchmarkPanel::FormatTimeSpan(int64_t ticks) {
  constexpr int64_t kPerSecond = 10000000;
  const int64_t seconds = ticks / kPerSecond, fraction = ticks % kPerSecond;
  const int64_t days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
  std::string text = days > 0 ? fmt::format("{}.", days) : std::string();
  text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds % 60);
  if (fraction != 0) text += fmt::format(".{:07}", fraction);
  return text;
}

const std::string& StreamingBenchmarkPanel::StreamingAssetsPath() { return engine::Application::StreamingAssetsPath(); }

// Runs at start-up and again from OnGUI after a late initialisation, so that the file list matches
// the root then in use.
void StreamingBenchmarkPanel::Start() {
  files = StreamingFiles::GetFiles("/", {}, foundation::SearchOption::AllDirectories);
  marker = &gameObject().AddComponent<Marker>();
  {
    // The vector zero-fills its storage and frees it at the closing brace, so the heap figure is
    // logged while the block is still held.
    std::vector<uint8_t> probe(static_cast<size_t>(kProbeBytes));
    engine::Debug::LogFormat("Allocated a probe of {} bytes; the heap holds {} bytes", probe.size(),
                             engine::Profiler::GetMonoHeapSizeLong());
  }
}

void StreamingBenchmarkPanel::DisableTarget() {
  if (targetBehaviour) targetBehaviour->SetEnabled(false);
}

void StreamingBenchmarkPanel::EnableTarget() {
  if (targetBehaviour) targetBehaviour->SetEnabled(true);
}

bool StreamingBenchmarkPanel::ModeToggle(ReadMode flag) {
  return FlagToggle(modeFlags, static_cast<int>(flag), Name(flag));
}

bool StreamingBenchmarkPanel::MethodToggle(ReadMethod flag) {
  return FlagToggle(methodFlags, static_cast<int>(flag), Name(flag));
}

// Sends the message to the engine log with the prefix and adds it without the prefix to the text
// shown in the panel's box.
void StreamingBenchmarkPanel::AppendLog(const std::string& message) {
  engine::Debug::Log(kLogPrefix + message);
  statusText = statusText.empty() ? message : statusText + "\n" + message;
}

// Redraws the whole panel on every GUI pass. The controls keep no state of their own: each gets
// the current value and its return value is stored back in a member.
void StreamingBenchmarkPanel::OnGUI() {
  const auto root =
      engine::Rect(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  GuiLayout::AreaScope area(root);
  // Without a root there is nothing to list, so the streaming files are initialised here and Start
  // fills the list again.
  if (!StreamingFiles::Root() || StreamingFiles::Root()->empty()) {
    StreamingFiles::Initialize();
    Start();
  }
  const std::string rootPath = StreamingFiles::Root().value_or(std::string());
  if (files.empty()) {
    GuiLayout::Label("No streaming files in " + rootPath);
    return;
  }
  GuiLayout::Label("Streaming files in " + rootPath);
  GuiLayout::Label("Tick the files to time:");
  {
    GuiLayout::ScrollViewScope list(fileListScroll, {GuiLayout::MaxHeight(kFileListHeight)});
    fileListScroll = list.scrollPosition;
    for (const std::string& file : files) {
      const bool ticked = selectedFiles.contains(file);
      // A returned state that differs from the drawn one means a click, and only then does the
      // selection change.
      if (GuiLayout::Toggle(ticked, file) != ticked) {
        if (ticked)
          selectedFiles.erase(file);
        else
          selectedFiles.insert(file);
      }
    }
  }
  GuiLayout::Space(10);
  {
    GuiLayout::HorizontalScope row;
    GuiLayout::Label(fmt::format("Iterations: {}", iterations), {GuiLayout::Width(150)});
    const float value = GuiLayout::HorizontalSlider(static_cast<float>(iterations), kMinIterations, kMaxIterations);
    // The slider works in floats, so its value is rounded back to a whole count.
    iterations = engine::Mathf::RoundToInt(value);
  }
  writeResultsFile = GuiLayout::Toggle(writeResultsFile, "Write the results file");
  GuiLayout::Space(10);
  {
    GuiLayout::HorizontalScope row;
    GuiLayout::Label("Access:", {GuiLayout::Width(150)});
    ModeToggle(ReadMode::Exists);
    ModeToggle(ReadMode::ReadAll);
  }
  GuiLayout::Space(10);
  {
    GuiLayout::HorizontalScope row;
    GuiLayout::Label("Read by:", {GuiLayout::Width(150)});
    MethodToggle(ReadMethod::FileFacade);
    MethodToggle(ReadMethod::LegacyWww);
    MethodToggle(ReadMethod::WebRequest);
    MethodToggle(ReadMethod::DirectFile);
  }
  // The enabled state applies to every control drawn after it, so it is switched back on right
  // after the button.
  engine::ui::Gui::SetEnabled(!selectedFiles.empty());
  // The run gets copies of the selection and settings, so later changes in the panel do not reach
  // a run under way.
  if (GuiLayout::Button(fmt::format("Time {} selected files", selectedFiles.size())))
    marker->StartCoroutine(ReadBenchmark(std::vector<std::string>(selectedFiles.begin(), selectedFiles.end()),
                                         iterations, methodFlags, modeFlags));
  engine::ui::Gui::SetEnabled(true);
  GuiLayout::Box(statusText);
  {
    GuiLayout::ScrollViewScope list(resultListScroll);
    resultListScroll = list.scrollPosition;
    // This is a reference to the skin's own label style, so the left alignment and clipping affect
    // every label until the two assignments after the loop. Clipping keeps long file names inside
    // their column.
    engine::ui::GuiStyle& label = engine::ui::Gui::skin().label;
    label.alignment = engine::TextAnchor::MiddleLeft;
    label.clipping = engine::ui::TextClipping::Clip;
    for (const Record& record : results) {
      GuiLayout::HorizontalScope row;
      GuiLayout::Label(record.file, {GuiLayout::Width(200)});
      GuiLayout::Label(Name(record.method), {GuiLayout::Width(160)});
      GuiLayout::Label(Name(record.mode), {GuiLayout::Width(160)});
      // A failed record has no timings to show, so its kind takes the place of both figures.
      if (record.error) {
        GuiLayout::Label(record.error->kind);
      } else {
        GuiLayout::Label(FormatTimeSpan(record.meanTime));
        // Bytes are divided by 1024 twice: 1572864 becomes 1.500 MiB.
        GuiLayout::Label(fmt::format("{:.3f} MiB", static_cast<double>(record.meanAllocated) / 1024 / 1024));
      }
    }
    label.clipping = engine::ui::TextClipping::Overflow;
    label.alignment = engine::TextAnchor::MiddleCenter;
  }
}

// Measures one combination at a time, so that no two of them overlap. The parameters are taken by
// value because the coroutine outlives the OnGUI call that builds them. Records come out by file,
// then method, then mode: two files with two methods and two modes give eight.
engine::Coroutine StreamingBenchmarkPanel::ReadBenchmark(std::vector<std::string> runFiles, int runIterations,
                                                         int methods, int modes) {
  AppendLog("Timing started");
  // The name is fixed before the first measurement, so its time stamp is that of the start of the
  // run, not of the writing.
  const std::string path = (fs::path(engine::Application::PersistentDataPath()) /
                            fmt::format("streaming_benchmark_{:%Y%m%d_%H%M%S}.txt", fmt::localtime(std::time(nullptr))))
                               .string();
  SetEnabled(false);
  results.clear();
  // A thrown failure is held here so that FinishRun can enable the panel and write the records
  // gathered so far; it is rethrown afterwards.
  std::exception_ptr failure;
  try {
    for (const std::string& file : runFiles) {
      for (ReadMethod method :
           {ReadMethod::FileFacade, ReadMethod::LegacyWww, ReadMethod::DirectFile, ReadMethod::WebRequest}) {
        if (!Has(methods, static_cast<int>(method))) continue;
        for (ReadMode mode : {ReadMode::Exists, ReadMode::ReadAll}) {
          if (!Has(modes, static_cast<int>(mode))) continue;
          // Every combination gets a record of its own, shared with the callbacks so that it stays
          // alive until the measurement has reported.
          auto record = std::make_shared<Record>();
          record->method = method;
          record->mode = mode;
          record->file = file;
          // Same clamp as in MeasureRead, so the record states the count really used.
          record->iterations = std::max(kMinIterations, runIterations);
          auto capture = std::make_shared<TimingClosure>();
          capture->record = record;
          Callback done = [capture](int64_t t, int64_t b, int64_t a, int64_t m) { capture->Result(t, b, a, m); };
          ErrorHandler failed = [capture](const Failure& f) { capture->Error(f); };
          engine::CoroutineHandle measuring =
              marker->StartCoroutine(RunGuarded(MeasureRead(method, file, mode, runIterations, done, failed)));
          co_await measuring;
          // The copy must wait for the measurement to end, since only then have the callbacks
          // filled the record in.
          results.push_back(*record);
        }
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  FinishRun(path);
  if (failure) std::rethrow_exception(failure);
}

// Enabling comes first, so a failed write, which throws, still leaves the panel usable.
// resultsPath changes only after a successful write.
void StreamingBenchmarkPanel::FinishRun(const std::string& path) {
  SetEnabled(true);
  if (!writeResultsFile) return;
  const engine::AtomicFileResult written = engine::AtomicFile::Write(path, ResultsText());
  if (!written) throw std::runtime_error(written.error);
  resultsPath = path;
  AppendLog("Results written to " + path);
}

// One line per record with six tab-separated columns: file, method, mode, mean time, mean
// allocated bytes and error, the last empty on success.
std::string StreamingBenchmarkPanel::ResultsText() const {
  std::string text;
  for (const Record& r : results) {
    std::string error = r.error ? r.error->description : std::string();
    // An error text may span lines, which would split its record, so each line break is replaced.
    // A CR LF pair counts as one break: "a\r\nb\nc" becomes "a | b | c". The search goes on behind
    // the inserted text.
    for (size_t at = error.find_first_of("\r\n"); at != std::string::npos; at = error.find_first_of("\r\n", at)) {
      const size_t length = error.compare(at, 2, "\r\n") == 0 ? 2 : 1;
      error.replace(at, length, kLineBreakStandIn);
      at += std::char_traits<char>::length(kLineBreakStandIn);
    }
    text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", r.file, Name(r.method), Name(r.mode), FormatTimeSpan(r.meanTime),
                        r.meanAllocated, error);
  }
  return text;
}

// Clears the status box before each measurement, then awaits it. Nothing is caught here.
engine::Coroutine StreamingBenchmarkPanel::RunGuarded(engine::Coroutine inner) {
  statusText.clear();
  co_await inner;
}

// Repeats one kind of access and averages it. A failed access calls onError and ends the coroutine
// at once, dropping the figures of earlier iterations, so callback is reached only when every
// iteration succeeded.
engine::Coroutine StreamingBenchmarkPanel::MeasureRead(ReadMethod method, std::string file, ReadMode mode,
                                                       int runIterations, Callback callback, ErrorHandler onError) {
  const int n = std::max(kMinIterations, runIterations);
  // Leading slashes are cut because joining an absolute path would replace the streaming folder
  // instead of extending it: "/a/b.txt" is joined as "a/b.txt". A name of slashes alone becomes
  // empty.
  size_t start = file.find_first_not_of('/');
  std::string fullPath =
      (fs::path(StreamingAssetsPath()) / file.substr(start == std::string::npos ? file.size() : start)).string();
  std::replace(fullPath.begin(), fullPath.end(), '\\', '/');
  int64_t bytes = 0, largest = 0, allocated = 0, elapsed = 0;
  for (int i = 0; i < n; ++i) {
    // Leftovers of the previous iteration are released and a frame goes by before the clock
    // starts, so this clean-up is not part of the measured time.
    engine::Resources::UnloadUnusedAssets();
    engine::Profiler::TrimHeap();
    co_await engine::NextFrame();

    const int64_t before = engine::Profiler::GetTotalAllocatedMemoryLong();
    const auto started = std::chrono::steady_clock::now();
    // Only the request methods set this; the test after the try block uses it to tell whether
    // there is something to wait for.
    std::shared_ptr<engine::FileRequest> download;
    try {
      switch (method) {
        case ReadMethod::FileFacade:
          if (mode == ReadMode::ReadAll) {
            bytes += static_cast<int64_t>(StreamingFiles::ReadAllBytes(file).size());
          } else if (!StreamingFiles::FileExists(file)) {
            throw InvalidOperation("there is no streaming file " + file);
          }
          break;
        case ReadMethod::DirectFile:
          if (mode == ReadMode::ReadAll) {
            bytes += static_cast<int64_t>(ReadWholeFile(fullPath).size());
          } else {
            // With an error code the check returns false instead of throwing, so a path that
            // cannot be examined is also reported as InvalidOperation.
            std::error_code ec;
            if (fullPath.empty()) throw std::invalid_argument("path: the path is empty");
            if (!fs::is_regular_file(fullPath, ec)) throw InvalidOperation("there is no file " + fullPath);
          }
          break;
        // Both methods take the same route: the request is only sent here, and the wait for it
        // follows the try block.
        case ReadMethod::LegacyWww:
        case ReadMethod::WebRequest:
          download = engine::FileRequest::Get(fullPath);
          download->Send();
          break;
      }
    } catch (const std::exception& e) {
      onError(FailureOf(e));
      co_return;
    }
    if (download) {
      // The frames spent waiting for the download count in its time.
      engine::WaitUntil arrived([download] { return download->IsDone(); });
      co_await arrived;
      // A failed download is an error in either mode, not a quick read of nothing.
      if (!download->Error().empty()) {
        onError(FailureOf(DownloadError(download->Error())));
        co_return;
      }
      // In Exists mode the same request is made, but its bytes are not counted.
      if (mode == ReadMode::ReadAll) bytes += static_cast<int32_t>(download->Data().size());
    }
    // The clock is read before the memory figure, so that query costs no measured time.
    elapsed += Ticks(std::chrono::steady_clock::now() - started);
    // Memory can also shrink during an access; that counts as 0, so a drop from 500 to 300 does
    // not cancel growth in other iterations.
    const int64_t grown = std::max<int64_t>(0, engine::Profiler::GetTotalAllocatedMemoryLong() - before);
    largest = std::max(grown, largest);
    allocated += grown;
    co_await engine::NextFrame();
    // The downloaded data is let go only after the figures are taken, with a frame on either side.
    download.reset();
    co_await engine::NextFrame();
  }
  engine::Resources::UnloadUnusedAssets();
  engine::Profiler::TrimHeap();
  co_await engine::NextFrame();
  // The divisions drop any remainder. Growths of 100, 0 and 50 bytes over three iterations report
  // a mean of 50 and a largest of 100.
  callback(elapsed / n, bytes / n, allocated / n, largest);
}

}  // namespace samples
