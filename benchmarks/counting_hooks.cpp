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
#include <new>

namespace bench {

namespace {

std::atomic<int64_t> allocations{0};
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

// Kept out of line, with the free below: g++ 12 otherwise takes the replaced operators' own malloc and free for a
// mismatch.
[[gnu::noinline]] void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

[[gnu::noinline]] void* AllocateAligned(std::size_t size, std::align_val_t align) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

}  // namespace

[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }

namespace {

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

}  // namespace

int64_t AllocationCount() { return allocations.load(); }
int64_t OpenCount() { return opens.load(); }
void KeepOpenedPaths(bool on) { keepPaths = on; }
std::vector<std::string> TakeOpenedPaths() {
  std::lock_guard lock(PathsMutex());
  return std::move(Paths());
}

}  // namespace bench

// ---- the program's heap ----

void* operator new(std::size_t size) { return bench::Allocate(size); }
void* operator new[](std::size_t size) { return bench::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return bench::Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) { return bench::AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return bench::AllocateAligned(size, align); }
void operator delete(void* p) noexcept { bench::Release(p); }
void operator delete[](void* p) noexcept { bench::Release(p); }
void operator delete(void* p, std::size_t) noexcept { bench::Release(p); }
void operator delete[](void* p, std::size_t) noexcept { bench::Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { bench::Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { bench::Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { bench::Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { bench::Release(p); }

// ---- the program's opens, counted on their way to the C library ----

extern "C" {

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  bench::Opened(path, (flags & O_ACCMODE) == O_RDONLY);
  static auto next = bench::Next<int (*)(const char*, int, ...)>("open");
  return next(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  bench::Opened(path, (flags & O_ACCMODE) == O_RDONLY);
  static auto next = bench::Next<int (*)(const char*, int, ...)>("open64");
  return next(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  bench::Opened(path, (flags & O_ACCMODE) == O_RDONLY);
  static auto next = bench::Next<int (*)(int, const char*, int, ...)>("openat");
  return next(dir, path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  bench::Opened(path, (flags & O_ACCMODE) == O_RDONLY);
  static auto next = bench::Next<int (*)(int, const char*, int, ...)>("openat64");
  return next(dir, path, flags, mode);
}

FILE* fopen(const char* path, const char* mode) {
  bench::Opened(path, mode != nullptr && mode[0] == 'r' && std::strchr(mode, '+') == nullptr);
  static auto next = bench::Next<FILE* (*)(const char*, const char*)>("fopen");
  return next(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
  bench::Opened(path, mode != nullptr && mode[0] == 'r' && std::strchr(mode, '+') == nullptr);
  static auto next = bench::Next<FILE* (*)(const char*, const char*)>("fopen64");
  return next(path, mode);
}

DIR* opendir(const char* path) {
  bench::Opened(path, true);
  static auto next = bench::Next<DIR* (*)(const char*)>("opendir");
  return next(path);
}

}  // extern "C"
