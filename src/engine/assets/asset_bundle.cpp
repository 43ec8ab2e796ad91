/*
 * Opens, serves and writes bundles, keeping the bytes of an open one in memory. A file load reads
 * the bytes, checks an optional CRC over them all and passes them to the in-memory load, which
 * parses the entries and puts the bundle in a process-wide registry. Asset requests hand a view of
 * an entry's bytes to the asset database, which owns the resulting objects, while the bundle keeps
 * their ids. Asynchronous loads wait in the same registry until a later frame runs the ordinary
 * load.
 */
#include "engine/assets/asset_bundle.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>

#include "engine/assets/asset_database.h"
#include "engine/assets/asset_hooks.h"
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

namespace {
constexpr std::string_view kMagic = "FWAB";
constexpr uint32_t kVersion = 1;
constexpr size_t kHeaderSize = 12;
constexpr size_t kEntryOverhead = 12;  ///< Name length, data length and CRC.

// Unloading moves a bundle's owning pointer from open to closed, so a raw pointer handed out
// earlier still points at an allocated, though destroyed, object until UnloadAll.
struct BundleRegistry {
  // The object table must outlive the bundles freed when the program ends.
  BundleRegistry() { (void)Object::LiveCount(); }
  std::vector<std::unique_ptr<AssetBundle>> open;
  std::vector<std::unique_ptr<AssetBundle>> closed;  ///< Unloaded: dead handles, freed on the next reset.
  std::vector<std::shared_ptr<detail::BundleRequestState>> requests;  ///< Asynchronous loads not yet done.
};
BundleRegistry& Registry() {
  static BundleRegistry registry;
  return registry;
}

// Folds the bytes from the highest down, so 0C 00 00 00 reads as 12 whatever the host's byte
// order. The caller must have checked that 4 bytes remain.
uint32_t ReadU32(std::string_view bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return v;
}

void WriteU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

uLong Crc(uLong crc, std::string_view bytes) {
  // zlib takes a 32-bit length; feed larger spans in pieces.
  constexpr size_t kPiece = size_t{1} << 30;
  // An empty span leaves the running value as it is; handing zlib a null buffer would return its
  // start value instead.
  for (size_t at = 0; at < bytes.size(); at += kPiece) {
    const size_t n = std::min(kPiece, bytes.size() - at);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(n));
  }
  return crc;
}

uint32_t Crc(std::string_view name, std::string_view data) {
  return static_cast<uint32_t>(Crc(Crc(crc32(0L, Z_NULL, 0), name), data));
}

/// The bytes from `offset` to the end of the file; false with `error` set.
bool ReadFrom(const std::filesystem::path& path, uint64_t offset, std::string& bytes, std::string& error) {
  if (offset == 0) return Content::ReadFile(path, bytes, error);
  std::ifstream in(path, std::ios::binary);
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (!in || ec) {
    error = Content::DisplayPath(path) + ": cannot open the file";
    return false;
  }
  if (offset > size) {
    error = fmt::format("{}: the bundle is said to start at byte {}, but the file has only {} bytes",
                        Content::DisplayPath(path), offset, size);
    return false;
  }
  bytes.assign(static_cast<size_t>(size - offset), '\0');
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!in || static_cast<uintmax_t>(in.gcount()) != size - offset) {
    error = Content::DisplayPath(path) + ": read error";
    return false;
  }
  return true;
}

/// The name a bundle is known by: its file, and where in it the bundle starts unless that is the beginning.
std::string BundleName(const std::filesystem::path& path, uint64_t offset) {
  // Two bundles in one file get different names, such as pack.bin and pack.bin@4096, so the
  // duplicate check in LoadFromMemory lets both be open.
  std::string name = Content::DisplayPath(path);
  return offset == 0 ? name : fmt::format("{}@{}", name, offset);
}
}  // namespace

// The cursor `at` never passes the end, because each length is compared with the bytes that remain
// before the cursor moves; the subtractions therefore cannot wrap. Entries record offsets, not
// copies of the data, and the list is empty after a failure.
bool AssetBundle::Parse(std::string_view bytes, std::vector<Entry>& entries, std::string& error) {
  entries.clear();
  if (bytes.size() < kHeaderSize || bytes.substr(0, 4) != kMagic) {
    error = "not a bundle (it does not start with the bundle header)";
    return false;
  }
  if (uint32_t version = ReadU32(bytes, 4); version != kVersion) {
    error = fmt::format("bundle version {} is not supported (this engine reads version {})", version, kVersion);
    return false;
  }
  const uint32_t count = ReadU32(bytes, 8);
  size_t at = kHeaderSize;
  // Bounds the count before memory is reserved for it: a bundle of 100 bytes has 88 after the
  // header, room for at most 7 entries, so a claim of 8 fails here.
  if (count > (bytes.size() - at) / kEntryOverhead) {
    error = fmt::format("the bundle claims {} entries but is only {} bytes long: truncated or corrupt", count,
                        bytes.size());
    return false;
  }
  entries.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    auto fail = [&](std::string_view what) {
      error = fmt::format("entry {} of {}: {} (truncated or corrupt)", i + 1, count, what);
      entries.clear();
      return false;
    };
    if (bytes.size() - at < 4) return fail("its name length is cut off");
    const size_t nameSize = ReadU32(bytes, at);
    at += 4;
    if (nameSize == 0 || bytes.size() - at < nameSize) return fail("its name runs past the end");
    std::string_view name = bytes.substr(at, nameSize);
    at += nameSize;
    if (bytes.size() - at < 8) return fail("its data length and checksum are cut off");
    const size_t dataSize = ReadU32(bytes, at);
    const uint32_t crc = ReadU32(bytes, at + 4);
    at += 8;
    if (bytes.size() - at < dataSize) return fail("its data runs past the end");
    std::string_view data = bytes.substr(at, dataSize);
    if (Crc(name, data) != crc) return fail("checksum mismatch");
    for (const Entry& e : entries)
      if (e.name == name) return fail("its name is used twice");
    // For a first entry a.txt with 3 data bytes, the name length is at 12, the name at 16, the
    // data length at 21, the CRC at 25 and the data at 29; the next entry starts at 32.
    entries.push_back({std::string(name), at, dataSize});
    at += dataSize;
  }
  if (at != bytes.size()) {
    error = fmt::format("{} stray bytes after the last entry (corrupt)", bytes.size() - at);
    entries.clear();
    return false;
  }
  return true;
}

uint32_t AssetBundle::Crc32(std::string_view bytes) { return static_cast<uint32_t>(Crc(crc32(0L, Z_NULL, 0), bytes)); }

AssetBundle::AssetBundle(std::string name, std::string bytes, std::vector<Entry> entries)
    : Asset(std::move(name)), bytes_(std::move(bytes)), entries_(std::move(entries)) {}

AssetBundle* AssetBundle::LoadFromFile(const std::filesystem::path& path, uint32_t crc, uint64_t offset) {
  std::string bytes;
  std::string error;
  if (!ReadFrom(path, offset, bytes, error)) {
    Debug::LogError(error);
    return nullptr;
  }
  std::string name = BundleName(path, offset);
  if (crc != 0) {
    const uint32_t actual = Crc32(bytes);
    if (actual != crc) {
      Debug::LogError(
          fmt::format("{}: the bundle's CRC-32 is {:08x} where {:08x} was expected: it is not the "
                      "bundle asked for, or it is damaged",
                      name, actual, crc));
      return nullptr;
    }
  }
  return LoadFromMemory(std::move(bytes), std::move(name));
}

AssetBundleCreateRequest AssetBundle::LoadFromFileAsync(const std::filesystem::path& path, uint32_t crc,
                                                        uint64_t offset) {
  detail::InstallAssetHooks();
  auto state = std::make_shared<detail::BundleRequestState>();
  state->path = path;
  state->crc = crc;
  state->offset = offset;
  state->requestFrame = Time::frameCount();
  // Queue and returned request share the state: the load runs even if the caller drops the
  // request, and a request outlives a queue that UnloadAll has emptied, its bundle staying null.
  Registry().requests.push_back(state);
  return AssetBundleCreateRequest(std::move(state));
}

void detail::BundleRequests::Process() {
  auto& requests = Registry().requests;
  if (requests.empty()) return;
  // Only loads asked for in an earlier frame; those asked for by a completion wait for the next one.
  const int64_t frame = Time::frameCount();
  std::vector<std::shared_ptr<BundleRequestState>> ready;
  // Due requests leave the queue before any of them runs, as a completion may call
  // LoadFromFileAsync and grow the vector. A request made in frame 10 stays while the frame is 10
  // and is taken from frame 11 on.
  std::erase_if(requests, [&](const std::shared_ptr<BundleRequestState>& request) {
    if (request->requestFrame >= frame) return false;
    ready.push_back(request);
    return true;
  });
  for (const auto& request : ready) {
    // Set before Finish, so whoever is told of the completion finds the bundle. A failed load
    // stores null and finishes all the same.
    request->bundle = AssetBundle::LoadFromFile(request->path, request->crc, request->offset);
    AsyncOperation::Finish(request);
  }
}

AssetBundle* AssetBundle::LoadFromMemory(std::string bytes, std::string name) {
  for (const auto& open : Registry().open) {
    if (open->name() == name) {
      Debug::LogError(name + ": this bundle is already loaded; unload it first");
      return nullptr;
    }
  }
  std::vector<Entry> entries;
  std::string error;
  if (!Parse(bytes, entries, error)) {
    Debug::LogError(name + ": " + error);
    return nullptr;
  }
  Registry().open.push_back(
      std::unique_ptr<AssetBundle>(new AssetBundle(std::move(name), std::move(bytes), std::move(entries))));
  return Registry().open.back().get();
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
  std::vector<AssetBundle*> out;
  for (const auto& b : Registry().open) out.push_back(b.get());
  return out;
}

// An exact name wins over a stem. With hero.png and hero.txt present, hero finds nothing, while
// hero.png is found; the folder part counts, so ui/hero.png answers to ui/hero but not to hero.
// The pointer is good until Unload clears the entries.
const AssetBundle::Entry* AssetBundle::FindEntry(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return &e;
  const Entry* byStem = nullptr;
  for (const Entry& e : entries_) {
    size_t dot = e.name.find_last_of('.');
    if (dot == std::string::npos || std::string_view(e.name).substr(0, dot) != name) continue;
    if (byStem) return nullptr;  // ambiguous: ask with the extension
    byStem = &e;
  }
  return byStem;
}

Object* AssetBundle::LoadObject(std::string_view name, std::type_index type) {
  const Entry* entry = FindEntry(name);
  if (!entry) {
    Debug::LogError(fmt::format("{}: the bundle has no asset '{}'", this->name(), name));
    return nullptr;
  }
  std::string source = this->name() + "#" + entry->name;
  std::string error;
  auto& db = detail::AssetDatabase::Instance();
  // The source is the cache key, while the second name ends in the entry's own name, so that its
  // extension picks the loader and its stem can name the asset.
  detail::AssetEntry* loaded = db.LoadBytes(source, this->name() + "/" + entry->name,
                                            std::string_view(bytes_).substr(entry->offset, entry->size), type, error);
  if (!loaded) {
    if (!error.empty()) Debug::LogError(error);
    return nullptr;
  }
  loaded->byPath = true;
  if (std::find(loaded_.begin(), loaded_.end(), loaded->id) == loaded_.end()) loaded_.push_back(loaded->id);
  return loaded->First();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const Entry& e : entries_) names.push_back(e.name);
  return names;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (IsDestroyed()) return;
  // An id freed in the meantime is skipped: the database ignores ids it does not hold and does not
  // reuse them.
  if (unloadAllLoadedObjects)
    for (uint64_t id : loaded_) detail::AssetDatabase::Instance().FreeNow(id);
  loaded_.clear();
  bytes_ = std::string();
  entries_.clear();
  auto& r = Registry();
  auto it = std::find_if(r.open.begin(), r.open.end(), [this](const auto& b) { return b.get() == this; });
  DestroyImmediate(this);
  if (it != r.open.end()) {
    r.closed.push_back(std::move(*it));
    r.open.erase(it);
  }
}

// Each Unload takes its bundle out of the open list, which is what ends the loop. Assets already
// loaded stay in the database. Clearing the closed list then deletes the bundles, so raw pointers
// to them must not be used afterwards.
void AssetBundle::UnloadAll() {
  auto& r = Registry();
  r.requests.clear();
  while (!r.open.empty()) r.open.back()->Unload(false);
  r.closed.clear();
}

bool AssetBundleWriter::Add(std::string name, std::string bytes) {
  if (name.empty()) return false;
  for (const auto& e : entries_)
    if (e.first == name) return false;
  entries_.emplace_back(std::move(name), std::move(bytes));
  return true;
}

// Fields must follow the order Parse reads them in, with the CRC over the same name and data. One
// entry named a that holds hi takes 12 + 12 + 1 + 2 = 27 bytes.
std::string AssetBundleWriter::Build() const {
  std::string out(kMagic);
  WriteU32(out, kVersion);
  WriteU32(out, static_cast<uint32_t>(entries_.size()));
  for (const auto& [name, data] : entries_) {
    WriteU32(out, static_cast<uint32_t>(name.size()));
    out += name;
    WriteU32(out, static_cast<uint32_t>(data.size()));
    WriteU32(out, Crc(name, data));
    out += data;
  }
  return out;
}

bool AssetBundleWriter::WriteToFile(const std::filesystem::path& path, std::string& error) const {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  std::string bytes = Build();
  // The flush is part of the test so that a write failing late, when buffered bytes reach the
  // file, is reported instead of being lost in the destructor.
  if (!file || !file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
    error = path.generic_string() + ": cannot write the bundle";
    return false;
  }
  return true;
}

}  // namespace engine
