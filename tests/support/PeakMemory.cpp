#include "support/PeakMemory.h"

#include <QFile>
#include <QList>

namespace {

// A "VmXXX:   1234 kB" line of /proc/self/status, in bytes.
qint64 statusBytes(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith(key + ':')) continue;
        return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

}  // namespace

PeakMemory::PeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
    clear.close();
    // Where the reset is refused, the earlier peak is the baseline: a rise is still a rise.
    m_start = std::max(statusBytes("VmRSS"), clear.error() == QFileDevice::NoError ? 0 : statusBytes("VmHWM"));
}

qint64 PeakMemory::growth() const
{
    return std::max<qint64>(0, statusBytes("VmHWM") - m_start);
}
