#pragma once

#include <QtGlobal>
#include <functional>

#include "platform/ui/ProgressReport.h"

// What the opening of a workbook tells as it goes, and asks between its steps.
struct OpeningWatch {
    ProgressReport report;                // done of total
    std::function<bool()> stopRequested;  // true stops the opening, which then gives nothing
};

// How far the opening of a workbook got. Its large parts (the shared texts, the formats,
// the active sheet) are each unpacked and then read; both halves count by the part's
// unpacked size, so the share told follows the work. Before the parts to come are known
// nothing is told, though a stop is still heeded.
class OpeningProgress {
public:
    explicit OpeningProgress(const OpeningWatch& watch) : m_watch(watch) {}

    // A part still to be read, by its unpacked size.
    void expect(qint64 bytes) { m_total += 2 * bytes; }
    // The part now read, by its unpacked size.
    void begin(qint64 bytes);
    // Bytes of that part unpacked; false once a stop was asked for.
    bool unpacked(qint64 bytes);
    // The part is unpacked and holds that many items to read (its cells).
    void toRead(qint64 items) { m_items = items; }
    // Items of the part read; false once a stop was asked for.
    bool read(qint64 done);
    void end();
    bool stopped() const { return m_stopped; }

private:
    bool tell(qint64 done);

    const OpeningWatch& m_watch;
    qint64 m_total = 0;
    qint64 m_finished = 0;  // of the parts read whole
    qint64 m_part = 0;
    qint64 m_unpacked = 0;
    qint64 m_items = 0;
    qint64 m_toldThousandths = -1;
    bool m_stopped = false;
};
