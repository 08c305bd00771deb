/*
 * Serves tween memory from free lists, one for each slot size in cache lines, with the link stored
 * inside the free slot. An empty list is refilled by cutting up a new slab, and requests above the
 * largest class go to the heap. Under AddressSanitizer, free slots are poisoned, so a link must be
 * read after unpoisoning and written before poisoning.
 */
#include "engine/tween/TweenPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define BRICKYARD_POISON(at, size) ASAN_POISON_MEMORY_REGION(at, size)
#define BRICKYARD_UNPOISON(at, size) ASAN_UNPOISON_MEMORY_REGION(at, size)
#else
#define BRICKYARD_POISON(at, size) static_cast<void>(0)
#define BRICKYARD_UNPOISON(at, size) static_cast<void>(0)
#endif

namespace engine::tween {

namespace {

constexpr std::size_t kSlabBytes = 64 * 1024;

} // namespace

TweenPool& TweenPool::Get() {
    static auto* pool = new TweenPool; // outlives every tween, whatever static holds one
    return *pool;
}

void* TweenPool::Allocate(std::size_t size) {
    // Rounds up to whole lines: 65 bytes take 2 lines and use classes_[1].
    const std::size_t lines = (size + kLine - 1) / kLine;
    if (lines > kClasses) return ::operator new (size, std::align_val_t{kLine});
    TweenPool& pool = Get();
    Class& sizeClass = pool.classes_[lines - 1];
    if (!sizeClass.free) pool.Refill(sizeClass, lines * kLine);
    FreeSlot* slot = sizeClass.free;
    BRICKYARD_UNPOISON(slot, lines * kLine);
    sizeClass.free = slot->next;
    return slot;
}

void TweenPool::Free(void* slot, std::size_t size) {
    // The size alone decides between pool and heap, so it must match the one given to Allocate.
    const std::size_t lines = (size + kLine - 1) / kLine;
    if (lines > kClasses) {
        ::operator delete (slot, std::align_val_t{kLine});
        return;
    }
    Class& sizeClass = Get().classes_[lines - 1];
    sizeClass.free = new (slot) FreeSlot{sizeClass.free};
    BRICKYARD_POISON(slot, lines * kLine); // a freed tween read again is reported
}

// Bytes that do not fill a slot stay unused: 192-byte slots give 341 per slab, with 64 bytes left
// over.
void TweenPool::Refill(Class& sizeClass, std::size_t slotSize) {
    char* slab = static_cast<char*>(::operator new (kSlabBytes, std::align_val_t{kLine}));
    slabs_.push_back(slab);
    // Threaded back to front, so slots are handed out in address order.
    for (std::size_t at = (kSlabBytes / slotSize) * slotSize; at >= slotSize; at -= slotSize)
        sizeClass.free = new (slab + at - slotSize) FreeSlot{sizeClass.free};
    BRICKYARD_POISON(slab, kSlabBytes);
}

} // namespace engine::tween
