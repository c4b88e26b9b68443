#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Fetches one web tile: the body of a GET of the URL, or nothing when the request fails,
// is refused or does not answer in time; then lastError() says why. The program fetches
// over the network (NetworkTileFetcher); tests fetch from a server of their own or from a
// script.
class TileFetcher {
public:
    virtual ~TileFetcher() = default;
    virtual std::optional<QByteArray> get(const QString& url) = 0;
    const QString& lastError() const { return m_lastError; }

protected:
    std::optional<QByteArray> failed(const QString& reason)
    {
        m_lastError = reason;
        return std::nullopt;
    }

private:
    QString m_lastError;
};
