#include "counting_hooks.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace bench {

namespace {

std::atomic<int64_t> opens{0};
std::atomic<bool> keepPaths{false};

std::mutex& PathsMutex() {
  static std::mutex mutex;
  return mutex;
}
std::vector<std::string>& Paths() {
  static std::vector<std::string> paths;
  return paths;
}

void Opened(const char* path, bool reading) {
  if (!reading) return;
  opens.fetch_add(1, std::memory_order_relaxed);
  if (!keepPaths.load(std::memory_order_relaxed) || path == nullptr) return;
  std::lock_guard lock(PathsMutex());
  Paths().emplace_back(path);
}

template <class F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool Reading(const char* mode) { return mode != nullptr && mode[0] == 'r' && std::strchr(mode, '+') == nullptr; }

}  // namespace

int64_t OpenCount() { return opens.load(); }
void KeepOpenedPaths(bool on) { keepPaths = on; }
std::vector<std::string> TakeOpenedPaths() {
  std::lock_guard lock(PathsMutex());
  return std::move(Paths());
}

}  // namespace bench

// ---- the program's opens, counted on their way to the C library ----

// The body of each open call: it reads the mode that follows the flags when they create a file, counts a file
// opened for reading, and goes on to the C library's own call of that name with the same arguments. A folder
// opened by itself is a save making its rename last, not a read: listing a folder goes through opendir.
#define COUNTED_OPEN(name, Type, ...)                                                 \
  mode_t mode = 0;                                                                    \
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {                                         \
    va_list args;                                                                     \
    va_start(args, flags);                                                            \
    mode = va_arg(args, mode_t);                                                      \
    va_end(args);                                                                     \
  }                                                                                   \
  bench::Opened(path, (flags & O_ACCMODE) == O_RDONLY && (flags & O_DIRECTORY) == 0); \
  static auto next = bench::Next<Type>(name);                                         \
  return next(__VA_ARGS__, mode)

extern "C" {

int open(const char* path, int flags, ...) { COUNTED_OPEN("open", int (*)(const char*, int, ...), path, flags); }
int open64(const char* path, int flags, ...) { COUNTED_OPEN("open64", int (*)(const char*, int, ...), path, flags); }
int openat(int dir, const char* path, int flags, ...) {
  COUNTED_OPEN("openat", int (*)(int, const char*, int, ...), dir, path, flags);
}
int openat64(int dir, const char* path, int flags, ...) {
  COUNTED_OPEN("openat64", int (*)(int, const char*, int, ...), dir, path, flags);
}

FILE* fopen(const char* path, const char* mode) {
  bench::Opened(path, bench::Reading(mode));
  static auto next = bench::Next<FILE* (*)(const char*, const char*)>("fopen");
  return next(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
  bench::Opened(path, bench::Reading(mode));
  static auto next = bench::Next<FILE* (*)(const char*, const char*)>("fopen64");
  return next(path, mode);
}

DIR* opendir(const char* path) {
  bench::Opened(path, true);
  static auto next = bench::Next<DIR* (*)(const char*)>("opendir");
  return next(path);
}

}  // extern "C"
