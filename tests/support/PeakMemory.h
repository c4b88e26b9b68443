#pragma once

#include <QtGlobal>

// How much a stretch of a test raised the process's peak resident memory, measured as the
// benchmarks measure it (ResidentMemory): the peak starts anew at the start, so the peaks
// of earlier tests in the same program do not hide it.
class PeakMemory {
public:
    PeakMemory();
    // Bytes the peak rose above the use at the start.
    qint64 growth() const;

private:
    qint64 m_start = 0;
};
