#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <vector>

#include "platform/xml/XmlDoc.h"

namespace {

// How many of the whole pages of a block are present in memory.
size_t presentPages(const void* block, size_t size)
{
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t begin = (uintptr_t(block) + page - 1) & ~(page - 1);
    const uintptr_t end = (uintptr_t(block) + size) & ~(page - 1);
    std::vector<unsigned char> present((end - begin) / page);
    if (mincore(reinterpret_cast<void*>(begin), end - begin, present.data()) != 0) return 0;
    size_t count = 0;
    for (const unsigned char flags : present) count += flags & 1;
    return count;
}

bool systemPrefaults()
{
    const size_t size = size_t(sysconf(_SC_PAGESIZE));
    void* probe = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const bool supported = madvise(probe, size, MADV_POPULATE_WRITE) == 0;
    munmap(probe, size);
    return supported;
}

}  // namespace

// A fresh block of the trees' memory is present before anything touches it, so building a
// big tree does not fault page by page; it is released as ordinary memory.
TEST(XmlPageMemoryTest, AProjectTreesBlocksArePresentBeforeTheyAreTouched)
{
    if (!systemPrefaults()) GTEST_SKIP() << "the system cannot make pages present ahead";
    const XmlDoc project;  // a project's tree takes its memory through the trees' memory from then on
    constexpr size_t kSize = 8 * 1024 * 1024;
    void* block = pugi::get_memory_allocation_function()(kSize);
    ASSERT_NE(block, nullptr);
    const size_t pages = kSize / size_t(sysconf(_SC_PAGESIZE)) - 1;
    EXPECT_GE(presentPages(block, kSize), pages);
    pugi::get_memory_deallocation_function()(block);
}
