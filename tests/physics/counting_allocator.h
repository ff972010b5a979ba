#pragma once

#include <cstddef>

// The test executable replaces every form of new and delete (counting_allocator.cpp), and Bullet's
// allocator is pointed at the functions below, so a test can count what a piece of code allocates.
// The replacements live in their own file: inlined next to the callers' new, their free() would
// look mismatched to the compiler's allocation checks.
extern bool gCountingAllocations;
extern long gCountedAllocations;

void* countedBulletAlloc(std::size_t size);
void countedBulletFree(void* p);
