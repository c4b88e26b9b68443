#include "base/net/mdlNetService.h"

#include "base/net/NetFrame.h"

void mdlNetService::OnSocketData(QByteArrayView piece)
{
    strNetBuf.append(piece);
    while (takeFrame()) {
    }
}

void mdlNetService::clear()
{
    strNetBuf.clear();
    m_scanned = 0;
    m_discarding = false;
}

// Handles what the buffer starts with; true when something was taken off, so the next
// frame may be complete too.
bool mdlNetService::takeFrame()
{
    if (m_discarding) return resynchronise();
    const qsizetype end = markerEnd();
    if (end >= 0) {
        const std::optional<NetFrame::Message> message = NetFrame::read(QByteArrayView(strNetBuf).first(end));
        if (!message) {
            // A frame that starts inside it was cut short before: reading goes on there.
            const qsizetype next = NetFrame::findStart(QByteArrayView(strNetBuf).first(end), 1);
            drop(next > 0 ? next : end);
            return true;
        }
        drop(end);
        for (const QString& item : message->items) m_deliver(message->code, item);
        return true;
    }
    if (!cannotComplete()) return false;
    // The bad frame's own start goes, so the search for the next one passes it.
    drop(1);
    m_discarding = true;
    return true;
}

// While a bad frame is dropped: reading takes up again at the next frame start, or after
// the next marker, whichever comes first; meanwhile only what may begin either is kept.
bool mdlNetService::resynchronise()
{
    const qsizetype start = NetFrame::findStart(strNetBuf, 0);
    const qsizetype end = markerEnd();
    if (start >= 0 && (end < 0 || start < end)) {
        drop(start);
    } else if (end >= 0) {
        drop(end);
    } else {
        drop(std::max<qsizetype>(0, strNetBuf.size() - NetFrame::MaxPartialStart));
        return false;
    }
    m_discarding = false;
    return true;
}

// Just past the first marker in the buffer, or -1; each byte is searched once.
qsizetype mdlNetService::markerEnd()
{
    const qsizetype from = std::max<qsizetype>(0, m_scanned - (NetFrame::Marker.size() - 1));
    const qsizetype at = QByteArrayView(strNetBuf).indexOf(NetFrame::Marker, from);
    if (at >= 0) return at + NetFrame::Marker.size();
    m_scanned = strNetBuf.size();
    return -1;
}

// No marker yet, and none can end a good frame: it would be too large, or the declared
// length has been passed.
bool mdlNetService::cannotComplete()
{
    if (strNetBuf.size() > NetFrame::MaxBytes) return true;
    const std::optional<qint64> declared = NetFrame::declaredLength(strNetBuf);
    if (!declared) return false;
    if (*declared > NetFrame::MaxBytes || strNetBuf.size() >= *declared) return true;
    // A large frame then grows in place, without being copied at each doubling.
    if (strNetBuf.capacity() < *declared) strNetBuf.reserve(*declared);
    return false;
}

void mdlNetService::drop(qsizetype count)
{
    strNetBuf.remove(0, count);
    m_scanned = std::max<qsizetype>(0, m_scanned - count);
    // The room a large frame took is given back once it is gone.
    constexpr qsizetype kKeptRoom = 1 << 20;
    if (strNetBuf.capacity() > kKeptRoom && strNetBuf.size() < strNetBuf.capacity() / 4) strNetBuf.squeeze();
}
