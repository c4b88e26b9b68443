#pragma once

#include <memory>

#include "plan/TileFetcher.h"

class QNetworkAccessManager;

// One GET at a time, waited for in a local event loop that lets no user input through (the
// caller's window stays painted but takes no clicks), ended after the time-out. Only a
// successful HTTP answer counts.
class NetworkTileFetcher : public TileFetcher {
public:
    explicit NetworkTileFetcher(int timeoutMs);
    ~NetworkTileFetcher() override;

    std::optional<QByteArray> get(const QString& url) override;

private:
    int m_timeoutMs;
    std::unique_ptr<QNetworkAccessManager> m_network;
};
