#include "support/ResidentMemory.h"

#include <malloc.h>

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
    // "5" resets the peak resident size of the process to its present size.
    std::ofstream("/proc/self/clear_refs") << "5";
    return statusBytes("VmRSS:");
}

double peak()
{
    return statusBytes("VmHWM:");
}

}  // namespace ResidentMemory
