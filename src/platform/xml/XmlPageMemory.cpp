#include "platform/xml/XmlPageMemory.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <pugixml.hpp>

#include "platform/xml/XmlNodePageArena.h"

namespace XmlPageMemory {

namespace {

// Blocks other than node pages are texts too long for a page and the text of a file being
// read; the small ones are mostly reused memory.
constexpr size_t kPrefaultedFrom = 16 * 1024;

XmlNodePageArena& nodePages();

XmlNodePageArena* madeArena()
{
    auto* arena = new XmlNodePageArena;
    pthread_atfork([] { nodePages().holdForFork(); }, [] { nodePages().releaseAfterFork(); },
                   [] { nodePages().releaseAfterFork(); });
    return arena;
}

// Never destroyed: a tree that outlives the program's end still gives its pages back here.
XmlNodePageArena& nodePages()
{
    static XmlNodePageArena* const arena = madeArena();
    return *arena;
}

// The whole pages of a fresh block made present; where the system cannot, they fault in
// as they are touched, as before.
void prefault(void* block, size_t size)
{
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t begin = (uintptr_t(block) + page - 1) & ~(page - 1);
    const uintptr_t end = (uintptr_t(block) + size) & ~(page - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}

void* allocate(size_t size)
{
    if (size == XmlNodePageArena::kPageSize) {
        if (void* page = nodePages().allocate()) return page;
    }
    void* block = std::malloc(size);
    if (block && size >= kPrefaultedFrom) prefault(block, size);
    return block;
}

void release(void* block)
{
    if (!nodePages().release(block)) std::free(block);
}

}  // namespace

void install()
{
    pugi::set_memory_management_functions(allocate, release);
}

}  // namespace XmlPageMemory
