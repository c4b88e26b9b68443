#include "platform/sheet/OpeningProgress.h"

#include <algorithm>

void OpeningProgress::begin(qint64 bytes)
{
    m_part = bytes;
    m_unpacked = 0;
    m_items = 0;
}

bool OpeningProgress::unpacked(qint64 bytes)
{
    m_unpacked += bytes;
    return tell(m_finished + m_unpacked);
}

bool OpeningProgress::read(qint64 done)
{
    const qint64 share = m_items > 0 ? qint64(double(m_part) * double(std::min(done, m_items)) / double(m_items)) : 0;
    return tell(m_finished + m_part + share);
}

void OpeningProgress::end()
{
    if (m_total > 0) m_finished += 2 * m_part;  // a part read before those expected is not in the total
    begin(0);
}

// Told only when the share has grown by a thousandth, so the rows of a large sheet are not
// each told.
bool OpeningProgress::tell(qint64 done)
{
    const qint64 thousandths = m_total > 0 ? std::min(done, m_total) * 1000 / m_total : -1;
    if (m_watch.report && thousandths > m_toldThousandths) {
        m_toldThousandths = thousandths;
        m_watch.report(std::min(done, m_total), m_total);
    }
    m_stopped = m_stopped || (m_watch.stopRequested && m_watch.stopRequested());
    return !m_stopped;
}
