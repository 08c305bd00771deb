#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine::tween {

// Memory for tweens, in slabs of cache-line-sized slots, so the tweens the manager walks each
// frame sit next to each other instead of between the objects made around them. Main thread only.
class TweenPool {
public:
    // A slot of at least `size` bytes, aligned to a cache line; throws std::bad_alloc if out of memory.
    static void* Allocate(std::size_t size);
    // Gives back a slot `Allocate(size)` returned.
    static void Free(void* slot, std::size_t size);

private:
    static constexpr std::size_t kLine = 64;
    static constexpr std::size_t kClasses = 16; // slots of 1 to 16 lines; larger ones come from the heap
    struct FreeSlot {
        FreeSlot* next;
    };
    struct Class {
        FreeSlot* free = nullptr;
    };
    static TweenPool& Get();
    void Refill(Class& sizeClass, std::size_t slotSize);

    std::array<Class, kClasses> classes_;
    std::vector<void*> slabs_; // kept for the life of the process
};

// The allocator tweens are made with (std::allocate_shared), drawing from TweenPool.
template <class T>
struct TweenAllocator {
    using value_type = T;
    TweenAllocator() = default;
    template <class U>
    TweenAllocator(const TweenAllocator<U>&) {}
    T* allocate(std::size_t count) { return static_cast<T*>(TweenPool::Allocate(count * sizeof(T))); }
    void deallocate(T* slot, std::size_t count) { TweenPool::Free(slot, count * sizeof(T)); }
    template <class U>
    bool operator==(const TweenAllocator<U>&) const {
        return true;
    }
};

} // namespace engine::tween
