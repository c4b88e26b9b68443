#pragma once

#include <QEventLoop>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QUrl;

// One HTTP GET whose body is handed on piece by piece as it arrives, never held whole,
// within a deadline for the whole transfer and a cap on its size. An announced length
// above the cap ends the transfer before the body; so does the cap being passed by what
// arrives. Only a 2xx answer's body reaches the sink; the body is asked for as it is
// stored (no transfer compression that would unpack beyond what is counted).
class BoundedGet {
public:
    enum class Outcome {
        Received,     // the whole answer came
        Unreachable,  // no answer, or one that is not a 2xx status
        BrokenOff,    // a 2xx answer whose body stopped short
        TimedOut,     // the deadline passed first
        TooLarge,     // announced or received more than the cap
        SinkFailed,   // the sink refused a piece (a write that failed)
        Cancelled,    // the user asked to stop
    };
    struct Result {
        Outcome outcome = Outcome::Unreachable;
        int status = 0;
        std::optional<qint64> announcedLength;
        qint64 received = 0;
        // Qt's words for a failed transfer.
        QString error;
        // Why the server could not be used: the HTTP status it answered with, else error.
        QString unreachableReason() const;
    };
    // Takes each piece of the body; false stops the transfer.
    using Sink = std::function<bool(const char* data, qint64 size)>;

    BoundedGet(QNetworkAccessManager& network, int timeoutMs, qint64 maxBytes);
    // The local event loop runs with these flags while the answer is awaited.
    void setLoopFlags(QEventLoop::ProcessEventsFlags flags) { m_flags = flags; }
    // Asked a few times a second while the answer is awaited; true ends the transfer.
    void setStopRequested(std::function<bool()> stop) { m_stop = std::move(stop); }

    Result run(const QUrl& url, const Sink& sink);

private:
    QNetworkAccessManager& m_network;
    int m_timeoutMs;
    qint64 m_maxBytes;
    QEventLoop::ProcessEventsFlags m_flags = QEventLoop::AllEvents;
    std::function<bool()> m_stop;
};
