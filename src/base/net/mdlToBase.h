#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>

class NetIn4Loader;

// The received IN4 texts waiting to be loaded (colNetQueue) and their hand-off to the
// loader: code 10 queues a text, code 999 loads the queue, other codes are ignored.
// Texts are loaded one at a time, first in first out, only while the loader is idle.
// Between two texts, and while the loader is busy, the event loop runs: the next step
// comes from a single-shot timer, never from a loop that waits.
class mdlToBase {
public:
    static constexpr int busyRetryMs = 100;

    explicit mdlToBase(NetIn4Loader& loader);

    void OnBaseMessage(qint32 code, const QString& item);
    // Starts loading what is queued; it goes on, text by text, until the queue is empty.
    void LoadQueuedIn4();

    const QStringList& colNetQueue() const { return m_queue; }

private:
    NetIn4Loader& m_loader;
    QStringList m_queue;
    QTimer m_next;
};
