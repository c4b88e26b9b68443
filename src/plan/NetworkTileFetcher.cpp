#include "plan/NetworkTileFetcher.h"

#include <QNetworkAccessManager>
#include <QUrl>

#include "platform/net/BoundedGet.h"

NetworkTileFetcher::NetworkTileFetcher(int timeoutMs, qint64 maxBytes)
    : m_timeoutMs(timeoutMs)
    , m_maxBytes(maxBytes)
    , m_network(std::make_unique<QNetworkAccessManager>())
{
}

NetworkTileFetcher::~NetworkTileFetcher() = default;

std::optional<QByteArray> NetworkTileFetcher::get(const QString& url)
{
    BoundedGet request(*m_network, m_timeoutMs, m_maxBytes);
    request.setLoopFlags(QEventLoop::ExcludeUserInputEvents);
    QByteArray body;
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
        return failed(QStringLiteral("сервер не ответил за %1 мс (настройка TileTimeoutMs)").arg(m_timeoutMs));
    case BoundedGet::Outcome::Unreachable:
        if (result.status != 0) return failed(QStringLiteral("сервер ответил кодом HTTP %1").arg(result.status));
        return failed(result.error);
    case BoundedGet::Outcome::BrokenOff:
    case BoundedGet::Outcome::SinkFailed: break;
    }
    return failed(result.error);
}
