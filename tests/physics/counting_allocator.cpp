/*
 * Replaces the global allocation operators with thin wrappers over malloc and aligned_alloc that
 * bump a counter while a flag is on. The operators and the hook given to Bullet share the same
 * helpers and globals, so one figure covers both. A test zeroes the counter, raises the flag, runs
 * the code under test and lowers the flag before reading the result.
 */
#include "counting_allocator.h"

#include <cstdlib>
#include <new>

bool gCountingAllocations = false;
long gCountedAllocations = 0;

namespace {

// A zero size becomes one byte: malloc(0) may return null, which operator new would take for
// exhaustion.
void* counted(std::size_t size) {
    if (gCountingAllocations) ++gCountedAllocations;
    return std::malloc(size ? size : 1);
}
void* countedAligned(std::size_t size, std::size_t alignment) {
    if (gCountingAllocations) ++gCountedAllocations;
    // The size is rounded up to a multiple of the alignment: 20 bytes at alignment 16 become (20 +
    // 15) / 16 * 16 = 32.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

}  // namespace

void* countedBulletAlloc(std::size_t size) {
    return counted(size);
}
void countedBulletFree(void* p) {
    std::free(p);
}

// Every form of new and delete goes through malloc and free here, so that counting them stays
// consistent with the sanitizers' own bookkeeping.
void* operator new(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
    if (void* p = countedAligned(size, static_cast<std::size_t>(a))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return operator new(size, a);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
