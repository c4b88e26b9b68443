#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

// Cuts the frames of the network base out of the bytes a socket delivers, however TCP
// chunks them: a frame ends at the first "~~~~" and must declare its own length, so a
// marker split across two reads, or two frames in one read, loses nothing. A bad frame is
// dropped silently, and reading takes up again at the next frame start inside it or after
// its marker: a frame cut short does not take the next one with it. The buffer is bounded:
// without a marker within NetFrame::MaxBytes, with a larger declared length, or past the
// declared length, what is buffered is dropped up to the next frame start or marker.
class mdlNetService {
public:
    // Receives each content text of a good frame with the frame's code, in order.
    using Deliver = std::function<void(qint32 code, const QString& item)>;

    explicit mdlNetService(Deliver deliver) : m_deliver(std::move(deliver)) {}

    // One received piece. A frame leaves the buffer before it is handled, so pieces that
    // arrive meanwhile (handling may let events run) stay for the frames after it.
    void OnSocketData(QByteArrayView piece);
    // Forgets what is buffered: a frame cut by a closed connection is not completed by
    // the bytes of the next one.
    void clear();

    // The bytes of the frame not yet complete (strNetBuf).
    qsizetype bufferedBytes() const { return strNetBuf.size(); }

private:
    bool takeFrame();
    bool resynchronise();
    qsizetype markerEnd();
    bool cannotComplete();
    void drop(qsizetype count);

    Deliver m_deliver;
    QByteArray strNetBuf;
    // Where the search for the marker goes on: the bytes before it hold none.
    qsizetype m_scanned = 0;
    // Set while the rest of a bad frame is dropped up to the next frame start or marker.
    bool m_discarding = false;
};
