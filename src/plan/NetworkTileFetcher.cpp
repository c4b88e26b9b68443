/*
 * Fetches one tile through a single BoundedGet. The wait is capped both by the fetcher's time-out
 * and by the load's deadline. The body is gathered into a buffer chunk by chunk. Each outcome
 * becomes either that body or a failed() message, which names the setting that limited the request
 * where there is one.
 */
#include "plan/NetworkTileFetcher.h"

#include <QNetworkAccessManager>
#include <QUrl>
#include <algorithm>

#include "platform/net/BoundedGet.h"

NetworkTileFetcher::NetworkTileFetcher(int timeoutMs, qint64 maxBytes)
    : m_timeoutMs(timeoutMs)
    , m_maxBytes(maxBytes)
    , m_network(std::make_unique<QNetworkAccessManager>())
{
}

NetworkTileFetcher::~NetworkTileFetcher() = default;

// A request waits no longer than its own time-out nor past the load's deadline.
int NetworkTileFetcher::waitMs() const
{
    // A negative remaining time is read as no deadline, so the full time-out applies. With 1200 ms
    // left and a 5000 ms time-out the wait is 1200 ms; with 0 left it is 0.
    const qint64 left = deadline().remainingTime();
    return left < 0 ? m_timeoutMs : int(std::clamp<qint64>(left, 0, m_timeoutMs));
}

std::optional<QByteArray> NetworkTileFetcher::get(const QString& url)
{
    BoundedGet request(*m_network, waitMs(), m_maxBytes);
    // With a cancel offered, the wait window takes Esc (and, being modal, it alone takes input).
    request.setLoopFlags(stopRequested() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    request.setStopRequested(stopRequested());
    QByteArray body;
    // The sink appends each chunk and returns true to keep receiving.
    const BoundedGet::Result result = request.run(QUrl(url), [&](const char* data, qint64 size) {
        body.append(data, size);
        return true;
    });
    switch (result.outcome) {
    case BoundedGet::Outcome::Received: return body;
    case BoundedGet::Outcome::TooLarge:
        return failed(QStringLiteral("ответ сервера больше допустимого для тайла: %1 байт (настройка TileMaxBytes)")
                          .arg(m_maxBytes));
    case BoundedGet::Outcome::TimedOut:
        // When the load's deadline has run out, the message blames the whole load's setting rather
        // than the per-tile time-out.
        if (deadline().hasExpired()) return failed(QStringLiteral("истекло время загрузки (настройка TileLoadTimeoutMs)"));
        return failed(QStringLiteral("сервер не ответил за %1 мс (настройка TileTimeoutMs)").arg(m_timeoutMs));
    case BoundedGet::Outcome::Cancelled: return failed(QStringLiteral("загрузка прервана пользователем"));
    case BoundedGet::Outcome::Unreachable:
        return failed(result.unreachableReason());
    case BoundedGet::Outcome::BrokenOff:
    // These two have no message of their own and fall through to result.error.
    case BoundedGet::Outcome::SinkFailed: break;
    }
    return failed(result.error);
}
