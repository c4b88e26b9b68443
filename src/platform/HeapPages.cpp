#include "platform/HeapPages.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr uintptr_t kHugePage = 2 * 1024 * 1024;
// The allocator's own default, restored once the reserve is made.
constexpr int kMappedBlocksAllowed = 65536;
// The largest block the allocator still takes from the heap (its limit on 64-bit systems).
constexpr int kLargestHeapBlock = 32 * 1024 * 1024;

// The whole huge pages inside the block are marked; the mark may be refused (huge pages
// switched off, an older system) and the heap then works page by page as before.
void markForHugePages(void* block, size_t bytes)
{
    const uintptr_t begin = (uintptr_t(block) + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t end = (uintptr_t(block) + bytes) & ~(kHugePage - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

// A block taken from the heap itself, never from a mapping of its own, so that freeing it
// leaves its range to the heap; only its bookkeeping is touched.
void* heapBlock(size_t bytes)
{
    mallopt(M_MMAP_MAX, 0);
    void* block = std::malloc(bytes);
    mallopt(M_MMAP_MAX, kMappedBlocksAllowed);
    return block;
}

// The size of the last reserve; none was made while it is zero.
size_t s_reserved = 0;

}  // namespace

namespace HeapPages {

void reserve(size_t bytes)
{
    s_reserved = bytes;
    // The allocator would give the free end of the heap back at once, and the range taken
    // again later would not be marked.
    mallopt(M_TRIM_THRESHOLD, INT32_MAX);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    void* block = heapBlock(bytes);
    if (!block) return;
    markForHugePages(block, bytes);
    std::free(block);
}

void releaseFree()
{
    malloc_trim(0);
    if (s_reserved) reserve(s_reserved);
}

}  // namespace HeapPages
