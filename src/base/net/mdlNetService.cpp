#include "base/net/mdlNetService.h"

#include "base/net/NetFrame.h"

void mdlNetService::OnSocketData(QByteArrayView piece)
{
    strNetBuf.append(piece);
    while (takeFrame()) {
    }
}

// Handles what the buffer starts with; true when something was taken off, so the next
// frame may be complete too.
bool mdlNetService::takeFrame()
{
    const qsizetype end = markerEnd();
    if (m_discarding) return end >= 0 ? dropThrough(end) : keepPossibleMarkerStart();
    if (end >= 0) {
        // Moved out whole, so a large frame is not copied; only what follows it is.
        QByteArray frame = std::move(strNetBuf);
        strNetBuf = frame.sliced(end);
        frame.truncate(end);
        m_scanned = 0;
        ParseMessage(frame);
        return true;
    }
    if (!cannotComplete()) return false;
    m_discarding = true;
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

bool mdlNetService::dropThrough(qsizetype end)
{
    strNetBuf = strNetBuf.sliced(end);
    m_scanned = 0;
    m_discarding = false;
    return true;
}

// While dropping, only the last bytes matter: they may begin the marker.
bool mdlNetService::keepPossibleMarkerStart()
{
    strNetBuf = strNetBuf.right(NetFrame::Marker.size() - 1);
    m_scanned = 0;
    return false;
}

void mdlNetService::ParseMessage(const QByteArray& frame)
{
    const std::optional<NetFrame::Message> message = NetFrame::read(frame);
    if (!message) return;
    for (const QString& item : message->items) m_deliver(message->code, item);
}
