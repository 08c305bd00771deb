#pragma once

// Counts the allocations of a benchmark program: linking AllocationCounter.cpp replaces every
// form of the global allocator with one that counts and then calls malloc.
class AllocationCounter {
public:
    // The allocations made so far.
    static long Count();
};
