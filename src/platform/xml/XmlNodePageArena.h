#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

// The XML trees' node pages, carved from regions of 2 MB aligned so that the system can
// back each with one huge page. Building a big quarter's tree takes thousands of pages at
// once, and on a virtual machine the first touch of fresh memory costs more than filling
// it: a helper thread keeps a few regions made present ahead, so that this cost is paid
// beside the tree's building rather than in it. A region whose pages are all free again
// joins those kept ahead, and the oldest of those goes back to the system when too many wait.
class XmlNodePageArena {
public:
    static constexpr size_t kPageSize = 32 * 1024;

    XmlNodePageArena();
    XmlNodePageArena(const XmlNodePageArena&) = delete;
    XmlNodePageArena& operator=(const XmlNodePageArena&) = delete;
    ~XmlNodePageArena();

    // A page of kPageSize bytes, or nullptr where the system gives no region.
    void* allocate();
    // False where the block is not one of the arena's pages.
    bool release(void* block);

    // Around a fork: the lock is held across it, so that the child never inherits it held by
    // the helper, a thread it does not have, and waits on it for good.
    void holdForFork() { m_lock.lock(); }
    void releaseAfterFork() { m_lock.unlock(); }

private:
    static constexpr size_t kRegionSize = 2 * 1024 * 1024;
    static constexpr size_t kPagesPerRegion = kRegionSize / kPageSize;
    static_assert(kPagesPerRegion == 64, "a region's pages in use are one 64-bit mask");
    static constexpr size_t kRegionsAhead = 4;

    using Regions = std::map<uintptr_t, uint64_t>;  // first address -> mask of the pages in use

    Regions::iterator regionWithRoom();
    Regions::iterator regionOf(uintptr_t address);
    uintptr_t takeReadyRegion();
    void keepAhead();

    std::mutex m_lock;
    std::condition_variable m_wanted;
    Regions m_regions;
    // Present, no page in use: regions given back at the end, taken first as their memory
    // was touched last; the helper's fresh ones at the front.
    std::deque<uintptr_t> m_ready;
    bool m_stopping = false;
    std::thread m_helper;
};
