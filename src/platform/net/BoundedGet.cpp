/*
 * Runs one GET synchronously in a local event loop and sorts how it ended. Three lambdas share the
 * request's state. headers reads the status and announced length when metadata arrives, and drain
 * reads the body in pieces and counts them against the cap. stop records the first reason for
 * ending and aborts the reply, which then emits finished and quits the loop. The deadline timer
 * and the optional stop poll both end through stop, so whichever comes first decides the outcome.
 */
#include "platform/net/BoundedGet.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace {

// Size of each piece read and handed to the sink; the buffer lives on the stack in drain.
constexpr qint64 kPieceBytes = 64 * 1024;
// What Qt itself may hold of an answer not yet read.
constexpr qint64 kReadBufferBytes = 1 << 20;
// How often the wish to stop is asked for.
constexpr int kStopCheckMs = 50;

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

}  // namespace

QString BoundedGet::Result::unreachableReason() const
{
    if (status != 0) return QStringLiteral("сервер ответил кодом HTTP %1").arg(status);
    return error;
}

BoundedGet::BoundedGet(QNetworkAccessManager& network, int timeoutMs, qint64 maxBytes)
    : m_network(network), m_timeoutMs(timeoutMs), m_maxBytes(maxBytes)
{
}

BoundedGet::Result BoundedGet::run(const QUrl& url, const Sink& sink)
{
    QNetworkRequest request(url);
    // Identity encoding keeps the counted bytes equal to the bytes handed on.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // The reply is owned here and deleted when run returns.
    const std::unique_ptr<QNetworkReply> reply(m_network.get(request));
    reply->setReadBufferSize(kReadBufferBytes);

    Result result;
    std::optional<Outcome> stopped;
    const auto stop = [&](Outcome why) {
        // Only the first reason is kept; later calls change nothing and do not abort again.
        if (stopped) return;
        stopped = why;
        reply->abort();
    };
    const auto headers = [&] {
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid()) result.announcedLength = length.toLongLong();
        // An error status with a large announced length is not stopped here; its body is still
        // drained against the cap.
        if (isSuccess(result.status) && result.announcedLength && *result.announcedLength > m_maxBytes)
            stop(Outcome::TooLarge);
    };
    // The body of an error answer is read and dropped, so the reply ends by itself; it is
    // bounded like any other.
    const auto drain = [&] {
        char piece[kPieceBytes];
        while (!stopped && reply->bytesAvailable() > 0) {
            const qint64 size = reply->read(piece, sizeof piece);
            if (size <= 0) break;
            result.received += size;
            // With a cap of 100 and two pieces of 64, received reaches 128 on the second piece and
            // the transfer stops; that piece never reaches the sink.
            if (result.received > m_maxBytes)
                stop(isSuccess(result.status) ? Outcome::TooLarge : Outcome::Unreachable);
            else if (isSuccess(result.status) && !sink(piece, size))
                stop(Outcome::SinkFailed);
        }
    };

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), [&] { stop(Outcome::TimedOut); });
    QTimer stopCheck;
    QObject::connect(&stopCheck, &QTimer::timeout, reply.get(), [&] {
        if (m_stop()) stop(Outcome::Cancelled);
    });
    // The poll is started only when a stop wish was set, since calling an empty std::function
    // throws.
    if (m_stop) stopCheck.start(kStopCheckMs);
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), headers);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), drain);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(m_timeoutMs);
    // A reply that has already finished would not emit finished again, so the loop is skipped.
    if (!reply->isFinished()) loop.exec(m_flags);
    deadline.stop();
    stopCheck.stop();
    // The status is taken here when metaDataChanged never fired before the end.
    if (result.status == 0) result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Reads whatever arrived after the last readyRead.
    drain();

    result.error = reply->errorString();
    // A recorded stop wins over what the reply reports, since the abort itself leaves the reply in
    // error.
    if (stopped)
        result.outcome = *stopped;
    else if (reply->error() == QNetworkReply::NoError)
        result.outcome = isSuccess(result.status) ? Outcome::Received : Outcome::Unreachable;
    else
        result.outcome = isSuccess(result.status) ? Outcome::BrokenOff : Outcome::Unreachable;
    return result;
}
