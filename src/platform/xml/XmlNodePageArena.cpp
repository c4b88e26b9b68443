#include "platform/xml/XmlNodePageArena.h"

#include <sys/mman.h>

#include <bit>

namespace {

constexpr uint64_t kAllInUse = ~uint64_t(0);

// A present region of the given size at an address that is a multiple of it, or 0.
uintptr_t mapAligned(size_t size)
{
    void* mapped = mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return 0;
    const auto begin = uintptr_t(mapped);
    const uintptr_t aligned = (begin + size - 1) & ~(size - 1);
    if (aligned > begin) munmap(mapped, aligned - begin);
    if (const uintptr_t tail = begin + 2 * size - (aligned + size); tail > 0)
        munmap(reinterpret_cast<void*>(aligned + size), tail);
    auto* region = reinterpret_cast<void*>(aligned);
    // Either may be refused (huge pages switched off, an older system): the pages then
    // come one by one as they are touched.
    madvise(region, size, MADV_HUGEPAGE);
    madvise(region, size, MADV_POPULATE_WRITE);
    return aligned;
}

void unmap(uintptr_t region, size_t size)
{
    munmap(reinterpret_cast<void*>(region), size);
}

}  // namespace

XmlNodePageArena::XmlNodePageArena() : m_helper([this] { keepAhead(); }) {}

XmlNodePageArena::~XmlNodePageArena()
{
    {
        const std::lock_guard guard(m_lock);
        m_stopping = true;
    }
    m_wanted.notify_one();
    m_helper.join();
    for (const auto& [region, inUse] : m_regions) unmap(region, kRegionSize);
    for (const uintptr_t region : m_ready) unmap(region, kRegionSize);
}

void* XmlNodePageArena::allocate()
{
    std::unique_lock lock(m_lock);
    auto region = regionWithRoom();
    if (region == m_regions.end()) {
        uintptr_t address = takeReadyRegion();
        if (!address) {
            // The helper fell behind: this one region is made here.
            lock.unlock();
            address = mapAligned(kRegionSize);
            lock.lock();
        }
        if (!address) return nullptr;
        region = m_regions.emplace(address, 0).first;
    }
    const int page = std::countr_one(region->second);
    region->second |= uint64_t(1) << page;
    return reinterpret_cast<void*>(region->first + size_t(page) * kPageSize);
}

bool XmlNodePageArena::release(void* block)
{
    const auto address = uintptr_t(block);
    const std::lock_guard guard(m_lock);
    const auto region = regionOf(address);
    if (region == m_regions.end()) return false;
    region->second &= ~(uint64_t(1) << ((address - region->first) / kPageSize));
    if (region->second == 0) {
        m_ready.push_back(region->first);
        m_regions.erase(region);
        if (m_ready.size() > kRegionsAhead) {
            unmap(m_ready.front(), kRegionSize);
            m_ready.pop_front();
        }
    }
    return true;
}

// The lowest region with a free page, so that pages gather in the oldest regions and the
// newer ones empty out.
XmlNodePageArena::Regions::iterator XmlNodePageArena::regionWithRoom()
{
    for (auto region = m_regions.begin(); region != m_regions.end(); ++region)
        if (region->second != kAllInUse) return region;
    return m_regions.end();
}

XmlNodePageArena::Regions::iterator XmlNodePageArena::regionOf(uintptr_t address)
{
    auto region = m_regions.upper_bound(address);
    if (region == m_regions.begin()) return m_regions.end();
    --region;
    return address < region->first + kRegionSize ? region : m_regions.end();
}

// A region kept ahead, 0 when none is. The helper is asked for more once fewer than all but
// one wait: a tree taking a region at a time and giving it back (one small project after
// another) then reuses the same regions, rather than have the helper make a fresh one
// present each time only for another to be given back to the system.
uintptr_t XmlNodePageArena::takeReadyRegion()
{
    uintptr_t region = 0;
    if (!m_ready.empty()) {
        region = m_ready.back();
        m_ready.pop_back();
    }
    if (m_ready.size() + 1 < kRegionsAhead) m_wanted.notify_one();
    return region;
}

// The helper: makes regions present until enough wait, then sleeps until one is taken. A
// region the system refuses ends the round; the next region taken starts another.
void XmlNodePageArena::keepAhead()
{
    std::unique_lock lock(m_lock);
    while (!m_stopping) {
        if (m_ready.size() >= kRegionsAhead) {
            m_wanted.wait(lock);
            continue;
        }
        lock.unlock();
        const uintptr_t region = mapAligned(kRegionSize);
        lock.lock();
        if (!region) {
            m_wanted.wait(lock);
            continue;
        }
        if (m_stopping || m_ready.size() >= kRegionsAhead)
            unmap(region, kRegionSize);
        else
            m_ready.push_front(region);
    }
}
