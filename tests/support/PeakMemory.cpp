/*
 * Restarts the peak on construction and keeps the level startPeak() reports; growth() is the later
 * peak minus it, never negative.
 */
#include "support/PeakMemory.h"

#include <algorithm>

#include "support/ResidentMemory.h"

PeakMemory::PeakMemory() : m_start(static_cast<qint64>(ResidentMemory::startPeak())) {}

qint64 PeakMemory::growth() const
{
    return std::max<qint64>(0, static_cast<qint64>(ResidentMemory::peak()) - m_start);
}
