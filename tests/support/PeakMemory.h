#pragma once

#include <QtGlobal>

// How much a stretch of a test raised the process's peak resident memory: the kernel's
// high-water mark (VmHWM) is reset to the current use at the start (Linux clear_refs "5"),
// so the peaks of earlier tests in the same program do not hide it.
class PeakMemory {
public:
    PeakMemory();
    // Bytes the peak rose above the use at the start.
    qint64 growth() const;

private:
    qint64 m_start = 0;
};
