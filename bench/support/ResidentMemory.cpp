#include "support/ResidentMemory.h"

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

// A "VmRSS:"-style line of /proc/self/status, in bytes.
double statusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    double kilobytes = 0;
    while (status >> name) {
        if (name == field) {
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

}  // namespace

namespace ResidentMemory {

double startPeak()
{
    malloc_trim(0);
    // "5" resets the peak resident size of the process to its present size. Where the
    // reset is refused, the earlier peak is the start: a rise above it is still a rise.
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5" << std::flush;
    const double present = statusBytes("VmRSS:");
    return reset ? present : std::max(present, peak());
}

double peak()
{
    return statusBytes("VmHWM:");
}

}  // namespace ResidentMemory
