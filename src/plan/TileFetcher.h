#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <functional>
#include <optional>

// Fetches one web tile: the body of a GET of the URL, or nothing when the request fails,
// is refused, does not answer in time or is stopped; then lastError() says why. The program
// fetches over the network (NetworkTileFetcher); tests fetch from a server of their own or
// from a script.
//
// A load of many tiles bounds the whole of it: no request waits past the load's deadline,
// and one that waits ends when the user asks to stop.
class TileFetcher {
public:
    virtual ~TileFetcher() = default;
    virtual std::optional<QByteArray> get(const QString& url) = 0;
    const QString& lastError() const { return m_lastError; }

    void limitTo(QDeadlineTimer deadline, std::function<bool()> stopRequested)
    {
        m_deadline = deadline;
        m_stopRequested = std::move(stopRequested);
    }

protected:
    std::optional<QByteArray> failed(const QString& reason)
    {
        m_lastError = reason;
        return std::nullopt;
    }
    QDeadlineTimer deadline() const { return m_deadline; }
    const std::function<bool()>& stopRequested() const { return m_stopRequested; }

private:
    QString m_lastError;
    QDeadlineTimer m_deadline = QDeadlineTimer::Forever;
    std::function<bool()> m_stopRequested;
};
