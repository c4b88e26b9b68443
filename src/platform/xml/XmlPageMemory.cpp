#include "platform/xml/XmlPageMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <pugixml.hpp>

namespace XmlPageMemory {

namespace {

// The trees' node pages are 32 KB; smaller blocks are names and texts, mostly reused memory.
constexpr size_t kPrefaultedFrom = 16 * 1024;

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
    void* block = std::malloc(size);
    if (block && size >= kPrefaultedFrom) prefault(block, size);
    return block;
}

void release(void* block)
{
    std::free(block);
}

}  // namespace

void install()
{
    pugi::set_memory_management_functions(allocate, release);
}

}  // namespace XmlPageMemory
