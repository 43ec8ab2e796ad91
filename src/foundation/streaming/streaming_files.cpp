/*
 * Reads files of the streaming-assets folder by relative path. StreamingFiles forwards to
 * LooseStreamingFiles, which joins one process-wide root with the normalized path and asks the
 * disk. Lookups of a single file go through TryGetInfo; FileExists reports its empty result as
 * false, while the readers and bundle loaders turn it into StreamingFileNotFound. Text reading is
 * layered: lines come from the whole text, the text from a reader, the reader from OpenRead's
 * stream. Initialize has to run first, because paths are built on the root it stores.
 */
#include "foundation/streaming/streaming_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/asset_bundle.h"
#include "engine/services/application.h"
#include "foundation/streaming/streaming_path_util.h"

namespace foundation {

namespace fs = std::filesystem;

namespace {

// The one root that both classes share. As a function-local static it is built on first use,
// whatever the order of static initialization. Nothing locks it, so Initialize must not run while
// another thread reads it.
std::optional<std::string>& RootState() {
  static std::optional<std::string> root;
  return root;
}

// The root has no trailing '/' and a normalized path starts with one, so joining them puts exactly
// one between: root "/data/sa" and "a//b.txt" give "/data/sa/a/b.txt". Normalizing throws for an
// empty path, so callers that skip CheckPathArgument still reject one.
std::string FullPathOf(std::string_view relativePath, bool forceTrailingSeparator = false) {
  return RootState().value_or("") + StreamingPathUtil::NormalizeRelativePath(relativePath, forceTrailingSeparator);
}

void CheckPathArgument(std::string_view relativePath) {
  if (relativePath.empty()) throw std::invalid_argument("path: the relative path is empty");
}

}  // namespace

// The base class is built first and copies the text into its message; only then is the parameter
// moved into fileName.
StreamingFileNotFound::StreamingFileNotFound(std::string relativePath)
    : std::runtime_error("no such file in the streaming-assets folder: " + relativePath),
      fileName(std::move(relativePath)) {}

void LooseStreamingFiles::Initialize(std::string_view streamingAssetsPath) {
  std::error_code ec;
  fs::path full = fs::absolute(fs::path(streamingAssetsPath), ec);
  // lexically_normal resolves "." and ".." by text alone, so the folder need not exist. If no
  // absolute path can be formed, the given one is used as it stands.
  std::string root = (ec ? fs::path(streamingAssetsPath) : full.lexically_normal()).string();
  std::replace(root.begin(), root.end(), '\\', '/');
  while (!root.empty() && root.back() == '/') root.pop_back();
  RootState() = root;
}

const std::optional<std::string>& LooseStreamingFiles::Root() { return RootState(); }

std::optional<StreamingFileInfo> LooseStreamingFiles::TryGetInfo(std::string_view relativePath) {
  std::string full = FullPathOf(relativePath);
  std::error_code ec;
  // With the error code, a disk error counts as "no such file" instead of throwing. A malformed
  // path has already thrown in FullPathOf.
  if (!fs::is_regular_file(full, ec)) return std::nullopt;
  return StreamingFileInfo{std::move(full), 0};
}

bool LooseStreamingFiles::DirectoryExists(std::string_view relativePath) {
  std::error_code ec;
  return fs::is_directory(FullPathOf(relativePath), ec);
}

std::vector<std::string> LooseStreamingFiles::GetFiles(std::string_view relativeFolder, std::string_view pattern,
                                                       SearchOption option) {
  std::error_code ec;
  // Tested before relativeFolder is normalized, so without a root folder even a malformed folder
  // path gives an empty list. To list the root itself pass "/" or ".", since an empty folder
  // throws.
  if (!RootState() || !fs::is_directory(*RootState(), ec)) return {};
  const std::string folder = FullPathOf(relativeFolder, true);
  const std::regex match = StreamingPathUtil::GlobToRegex(pattern.empty() ? "*" : pattern);
  std::vector<std::string> out;
  auto take = [&](const fs::directory_entry& entry) {
    // The pattern is held against the file name alone, also in a recursive search, so a pattern
    // containing '/' matches nothing.
    if (!entry.is_regular_file() || !std::regex_match(entry.path().filename().string(), match)) return;
    // Cuts the root and the '/' after it: with root "/data/sa" (8 characters) the first 9 go, and
    // "/data/sa/levels/a.json" becomes "levels/a.json".
    std::string path = entry.path().string().substr(RootState()->size() + 1);
    std::replace(path.begin(), path.end(), '\\', '/');
    out.push_back(std::move(path));
  };
  if (option == SearchOption::AllDirectories) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) take(entry);
  } else {
    for (const auto& entry : fs::directory_iterator(folder)) take(entry);
  }
  // Directory iterators return entries in no specified order; sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

std::string LooseStreamingFiles::ReadAllBytes(std::string_view relativePath) {
  std::optional<StreamingFileInfo> info = TryGetInfo(relativePath);
  if (!info) StreamingFiles::ThrowFileNotFound(relativePath);
  std::ifstream file(info->FullPath, std::ios::binary);
  // The file exists but cannot be opened. This is a plain runtime_error, so a handler for
  // StreamingFileNotFound does not catch it.
  if (!file) throw std::runtime_error("cannot read " + info->FullPath);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::unique_ptr<RangeReadStream> LooseStreamingFiles::OpenRead(std::string_view relativePath) {
  std::optional<StreamingFileInfo> info = TryGetInfo(relativePath);
  if (!info) StreamingFiles::ThrowFileNotFound(relativePath);
  auto file = std::make_shared<FileStream>(info->FullPath);
  try {
    return std::make_unique<RangeReadStream>(file, false);
  } catch (...) {
    // No window exists yet that could close the file, so it is closed here before the exception
    // goes on.
    file->Dispose();
    throw;
  }
}

void StreamingFiles::Initialize() { LooseStreamingFiles::Initialize(engine::Application::StreamingAssetsPath()); }

bool StreamingFiles::FileExists(std::string_view relativePath) {
  return LooseStreamingFiles::TryGetInfo(relativePath).has_value();
}

bool StreamingFiles::DirectoryExists(std::string_view relativePath) {
  return LooseStreamingFiles::DirectoryExists(relativePath);
}

std::vector<std::string> StreamingFiles::GetFiles(std::string_view relativeFolder, std::string_view pattern,
                                                  SearchOption option) {
  return LooseStreamingFiles::GetFiles(relativeFolder, pattern, option);
}

std::string StreamingFiles::ReadAllBytes(std::string_view relativePath) {
  CheckPathArgument(relativePath);
  return LooseStreamingFiles::ReadAllBytes(relativePath);
}

std::unique_ptr<RangeReadStream> StreamingFiles::OpenRead(std::string_view relativePath) {
  CheckPathArgument(relativePath);
  return LooseStreamingFiles::OpenRead(relativePath);
}

std::unique_ptr<StreamTextReader> StreamingFiles::OpenText(std::string_view relativePath) {
  // A reader that cannot be made disposes the stream it was given, and so closes the file.
  return std::make_unique<StreamTextReader>(OpenRead(relativePath));
}

std::string StreamingFiles::ReadAllText(std::string_view relativePath) {
  // The reader (and with it the file) is closed whether or not reading fails.
  std::unique_ptr<StreamTextReader> reader = OpenText(relativePath);
  return std::string(std::istreambuf_iterator<char>(*reader), std::istreambuf_iterator<char>());
}

std::vector<std::string> StreamingFiles::ReadAllLines(std::string_view relativePath) {
  const std::string text = ReadAllText(relativePath);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    // "\r\n" counts as one break. For "a\r\nb\n" the first break is at 1 and start becomes 3; the
    // next is at 4 and start becomes 5, the size, so the loop ends with "a" and "b". A lone '\r'
    // at the very end is fine too, as compare clamps its length.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

engine::AssetBundle* StreamingFiles::LoadAssetBundle(std::string_view relativePath, uint32_t crc) {
  // Throws for a missing file before the engine is asked, so a null bundle means that a file was
  // found but did not load.
  const StreamingFileInfo info = GetInfoOrThrow(relativePath);
  return engine::AssetBundle::LoadFromFile(info.FullPath, crc, static_cast<uint64_t>(info.DataOffset));
}

engine::AssetBundleCreateRequest StreamingFiles::LoadAssetBundleAsync(std::string_view relativePath, uint32_t crc) {
  const StreamingFileInfo info = GetInfoOrThrow(relativePath);
  return engine::AssetBundle::LoadFromFileAsync(info.FullPath, crc, static_cast<uint64_t>(info.DataOffset));
}

StreamingFileInfo StreamingFiles::GetInfoOrThrow(std::string_view relativePath) {
  std::optional<StreamingFileInfo> info = LooseStreamingFiles::TryGetInfo(relativePath);
  if (!info) ThrowFileNotFound(relativePath);
  return *info;
}

void StreamingFiles::ThrowFileNotFound(std::string_view relativePath) {
  // Carries the path as the caller wrote it, not the normalized or full one.
  throw StreamingFileNotFound(std::string(relativePath));
}

}  // namespace foundation
