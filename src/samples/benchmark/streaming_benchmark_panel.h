#pragma once
// A full-screen immediate-mode panel that times four ways of reaching the streaming-asset files (the game's file
// facade, a one-shot download, plain file calls and a sent file request), either testing that a file is there or
// reading it whole, and lists the mean time and allocation of each chosen combination; it can write them to a
// text file in the player's data folder.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"

namespace samples {

class StreamingBenchmarkPanel final : public engine::Behaviour {
 public:
  enum class ReadMethod { FileFacade = 1, LegacyWww = 2, DirectFile = 32, WebRequest = 64 };
  enum class ReadMode { Exists = 1, ReadAll = 2 };

  /// What ended a measurement: the name of its kind, and its whole description.
  struct Failure {
    std::string kind;
    std::string description;
  };

  struct Record {
    ReadMethod method = ReadMethod::FileFacade;
    ReadMode mode = ReadMode::Exists;
    std::string file;
    int iterations = 0;
    std::optional<Failure> error;
    int64_t meanTime = 0;  ///< Ticks of 100 ns.
    int64_t meanBytes = 0;
    int64_t meanAllocated = 0;
    int64_t maxAllocated = 0;
  };

  /// The result of one measurement: mean ticks, mean bytes read, mean and largest bytes allocated.
  using Callback = std::function<void(int64_t, int64_t, int64_t, int64_t)>;
  using ErrorHandler = std::function<void(const Failure&)>;

  /// Holds one combination's record and fills it from the measurement's result or error.
  struct TimingClosure {
    void Result(int64_t time, int64_t bytes, int64_t allocated, int64_t largest);
    void Error(const Failure& failure) { record->error = failure; }
    std::shared_ptr<Record> record;
  };

  /// Hosts the panel's coroutines, so that they go on while the panel is disabled for a run.
  class Marker final : public engine::Behaviour {
   public:
    static void Describe(engine::TypeInfo<Marker>&) {}
  };

  static void Describe(engine::TypeInfo<StreamingBenchmarkPanel>& type);

  void Start() override;
  void OnGUI() override;
  void DisableTarget();
  void EnableTarget();

  static const std::string& StreamingAssetsPath();
  bool ModeToggle(ReadMode flag);
  bool MethodToggle(ReadMethod flag);
  void AppendLog(const std::string& message);
  engine::Coroutine ReadBenchmark(std::vector<std::string> files, int iterations, int methods, int modes);
  /// Empties the status before the measurement runs; the measurement reports its own errors.
  engine::Coroutine RunGuarded(engine::Coroutine inner);
  engine::Coroutine MeasureRead(ReadMethod method, std::string file, ReadMode mode, int iterations, Callback callback,
                                ErrorHandler onError);

  /// The results file's lines, one for each record.
  std::string ResultsText() const;
  /// "[d.]hh:mm:ss[.fffffff]".
  static std::string FormatTimeSpan(int64_t ticks);
  static const char* Name(ReadMethod method);
  static const char* Name(ReadMode mode);

  engine::Ref<engine::Behaviour> targetBehaviour;
  int iterations = 10;  ///< Accesses per combination; the slider keeps it within 1..20.
  bool writeResultsFile = false;
  std::string statusText;
  int modeFlags = static_cast<int>(ReadMode::Exists);
  int methodFlags = static_cast<int>(ReadMethod::LegacyWww);
  engine::Ref<Marker> marker;
  engine::Vector2 fileListScroll;
  engine::Vector2 resultListScroll;
  std::vector<std::string> files;
  std::vector<Record> results;
  std::set<std::string> selectedFiles;
  /// The file the last run wrote, empty when none.
  std::string resultsPath;

 private:
  /// Enables the panel again and writes the results file when asked.
  void FinishRun(const std::string& path);
};

}  // namespace samples
