#pragma once

#include <memory>

#include "plan/TileFetcher.h"

class QNetworkAccessManager;

// One GET at a time, waited for in a local event loop that lets no user input through (the
// caller's window stays painted but takes no clicks) unless the load offers a cancel,
// ended after the time-out or at the load's deadline, whichever comes first. Only a
// successful HTTP answer counts, and only up to maxBytes: a larger answer, announced or
// received, is dropped as it comes, never held whole.
class NetworkTileFetcher : public TileFetcher {
public:
    NetworkTileFetcher(int timeoutMs, qint64 maxBytes);
    ~NetworkTileFetcher() override;

    std::optional<QByteArray> get(const QString& url) override;

private:
    int waitMs() const;

    int m_timeoutMs;
    qint64 m_maxBytes;
    std::unique_ptr<QNetworkAccessManager> m_network;
};
