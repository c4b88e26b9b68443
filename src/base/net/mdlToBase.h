#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class NetIn4Loader;

// The received IN4 texts waiting to be loaded (colNetQueue) and their hand-off to the
// loader: code 10 queues a text, code 999 loads the queue, other codes are ignored.
// Texts are loaded one at a time, first in first out, only while the loader is idle.
// Between two texts, and while the loader is busy, the event loop runs: the next step
// comes from a single-shot timer, never from a loop that waits.
//
// A text that is not IN4 (empty or binary) is not queued, and the queue holds at most a
// set number of bytes of memory (two a character, as the texts are held); a text beyond
// that is dropped. Each of the two is told once until the next code 999.
//
// Records of a text that no object took are not told text by text: once the queue is
// empty, one warning lists them under the number of their text in the load.
class mdlToBase {
public:
    static constexpr int busyRetryMs = 100;
    using Tell = std::function<void(const QString& text)>;

    explicit mdlToBase(NetIn4Loader& loader, Tell tell = {});

    void OnBaseMessage(qint32 code, const QString& item);
    // Starts loading what is queued; it goes on, text by text, until the queue is empty.
    void LoadQueuedIn4();

    void setMaxQueuedBytes(qint64 maxBytes) { m_maxQueuedBytes = maxBytes; }
    const QStringList& colNetQueue() const { return m_queue; }
    qint64 queuedBytes() const { return m_queuedBytes; }
    // What a text takes in the queue.
    static qint64 bytesOf(const QString& text) { return text.size() * qint64(sizeof(QChar)); }

private:
    void queue(const QString& item);
    void tellOnce(bool& told, const QString& text);
    void loadNext();
    void tellUnplaced();

    NetIn4Loader& m_loader;
    Tell m_tell;
    QStringList m_queue;
    qint64 m_queuedBytes = 0;
    qint64 m_maxQueuedBytes = qint64(128) << 20;
    bool m_toldFull = false;
    bool m_toldNotIn4 = false;
    int m_textsLoaded = 0;    // in the load under way
    QStringList m_unplaced;   // its texts' records no object took, under their text's number
    QTimer m_next;
};
