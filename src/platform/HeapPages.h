#pragma once

#include <cstddef>

// The program's heap, backed by huge pages where the system offers them. Opening a large
// quarter makes a few hundred megabytes of small objects at once, and on a virtual machine
// the first touch of each fresh 4 KB page costs more than filling it; a huge page is one
// such touch for 2 MB. The heap's address range is reserved ahead, at the start, and marked
// for huge pages; memory is still taken from the system only as it is touched.
namespace HeapPages {

constexpr size_t kDefaultReserve = size_t(1) << 30;

// At the start of the program, before its large work: reserves that much of the heap ahead
// and marks it for huge pages. Blocks up to the allocator's largest threshold come from that
// heap too, rather than each from a mapping of its own touched page by page. Freed memory
// then stays with the program until releaseFree.
void reserve(size_t bytes = kDefaultReserve);

// After a large part of the heap was freed (a project closed): the free memory goes back to
// the system, and the heap's range is reserved and marked again as it was at the start.
void releaseFree();

}  // namespace HeapPages
