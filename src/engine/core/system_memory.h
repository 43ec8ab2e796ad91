#pragma once
// How the process's heap gives memory back to the system. The C library keeps what is freed in the middle of its
// heap for later allocations; after a scene change or a large decode that can be megabytes the process no longer
// uses, still counted against it until something happens to reuse them.

namespace engine {

/// Blocks of at least 256 KiB are mapped on their own and go back to the system as soon as they are freed (once,
/// at start-up).
void MapLargeBlocksApart();

/// Hands the free pages of the heap back to the system. It walks the heap, so it is for moments after much was
/// freed, not for every frame.
void ReturnFreedMemory();

}  // namespace engine
