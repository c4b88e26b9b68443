#pragma once

#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

#include "base/net/NetIn4Loader.h"
#include "base/net/mdlNetService.h"
#include "base/net/mdlToBase.h"

// The client of the network base service: one TCP connection (wskClient) over which a
// project's IN4 text is sent in a frame and IN4 texts are received, queued and handed to
// the IN4 loader. One instance, AppState::netClient(). Nothing in the program connects
// it: connectToBase() is there for whoever sets the service up, and the client goes on
// line only through SetOnline. Socket errors show nothing.
class NetBaseClient : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 defaultPort = 2000;
    static constexpr int connectIntervalMs = 1000;

    // Texts go to the loader given, or to the program's IN4 loader when none is.
    explicit NetBaseClient(std::unique_ptr<NetIn4Loader> loader = nullptr, QObject* parent = nullptr);
    ~NetBaseClient() override;

    QString RemoteHost = QStringLiteral("127.0.0.1");
    quint16 RemotePort = defaultPort;
    void connectToBase();

    // Sends the text in a frame under the code, only on a connected socket. A text that
    // holds "~" cannot be framed (the protocol has no escaping): it is not sent and the
    // user is told why. True when the frame was handed to the socket.
    bool SendIn4ToBase(const QString& text, qint32 code);

    // The current project's IN4 text, built in memory, sent with code 3; a text that
    // cannot be built shows "Ошибка сохранения!". Nothing in the program calls it.
    void SaveIN4toBase();

    // flagOnline set as told, and the status bar refreshed.
    void SetOnline(bool flag);
    // On line, the queued texts are loaded.
    void FlushNetQueue();

    const QTcpSocket& socket() const { return wskClient; }
    const QTimer& connectTimer() const { return TimerConnect; }
    mdlNetService& netService() { return m_service; }
    mdlToBase& toBase() { return m_toBase; }

private:
    void wskClient_DataArrival();
    void wskClient_Close();

    std::unique_ptr<NetIn4Loader> m_loader;
    mdlToBase m_toBase;
    mdlNetService m_service;
    QTcpSocket wskClient;
    // Started when the service closes the connection; its tick has no work of its own.
    QTimer TimerConnect;
};

// The client of the network base service (its socket, frames and queue of received texts), made
// on first use; kept while the application state lives.
NetBaseClient& netClient();
