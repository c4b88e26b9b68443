#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

// Cuts the frames of the network base out of the bytes a socket delivers, however TCP
// chunks them: a frame ends at the first "~~~~" and must declare its own length, so a
// marker split across two reads, or two frames in one read, loses nothing. A bad frame
// is dropped silently and reading goes on after its marker. The buffer is bounded:
// without a marker within NetFrame::MaxBytes, or with a larger declared length, what
// is buffered is dropped up to the next marker.
class mdlNetService {
public:
    // Receives each content text of a good frame with the frame's code, in order.
    using Deliver = std::function<void(qint32 code, const QString& item)>;

    explicit mdlNetService(Deliver deliver) : m_deliver(std::move(deliver)) {}

    // One received piece. A frame leaves the buffer before it is handled, so pieces that
    // arrive meanwhile (handling may let events run) stay for the frames after it.
    void OnSocketData(QByteArrayView piece);

    // The bytes of the frame not yet complete (strNetBuf).
    qsizetype bufferedBytes() const { return strNetBuf.size(); }

private:
    bool takeFrame();
    qsizetype markerEnd();
    bool cannotComplete();
    bool dropThrough(qsizetype end);
    bool keepPossibleMarkerStart();
    void ParseMessage(const QByteArray& frame);

    Deliver m_deliver;
    QByteArray strNetBuf;
    // Where the search for the marker goes on: the bytes before it hold none.
    qsizetype m_scanned = 0;
    // Set while the rest of a bad frame is dropped up to its marker.
    bool m_discarding = false;
};
