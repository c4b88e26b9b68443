#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <memory>
#include <optional>

// A tiny HTTP/1.1 server on 127.0.0.1 for the network code's tests and benchmarks. It
// answers GET by path, with a Content-Length, in chunks, or with a body that ends at the
// close, and can misbehave on purpose: announce more bytes than it sends, stop a chunked body
// short, keep the connection open, close it without a word, or never answer at all. A large
// body can be streamed from a file or made up as it goes (zeros), so the server holds no more
// of it than the socket's backlog.
class LoopbackHttpServer : public QObject {
public:
    struct Route {
        int status = 200;
        QByteArray body;
        std::optional<qint64> announcedLength;  // Content-Length; the body's size when unset
        bool holdOpen = false;                  // keep the connection after the body
        bool silent = false;                    // read the request, answer nothing
        bool hangUp = false;                    // read the request, close without answering
        QString bodyFile;                       // streamed in place of body when set
        qint64 zeros = 0;                       // streamed in place of body when above 0
        bool unannounced = false;               // no Content-Length: the body ends at the close
        bool chunked = false;                   // no Content-Length: the body in chunks
        bool lastChunk = true;                  // a chunked body ends with its last, empty chunk

        static Route ok(QByteArray body)
        {
            Route route;
            route.body = std::move(body);
            return route;
        }
        static Route error(int status, QByteArray body = "error page")
        {
            Route route = ok(std::move(body));
            route.status = status;
            return route;
        }
        static Route file(const QString& path)
        {
            Route route;
            route.bodyFile = path;
            return route;
        }
        static Route zeroBytes(qint64 count)
        {
            Route route;
            route.zeros = count;
            return route;
        }
        Route withoutLength() const
        {
            Route route = *this;
            route.unannounced = true;
            return route;
        }
        // Sent in chunks (Transfer-Encoding: chunked); closed before the last chunk when not
        // complete.
        Route inChunks(bool complete = true) const
        {
            Route route = *this;
            route.chunked = true;
            route.lastChunk = complete;
            return route;
        }
        static Route noAnswer()
        {
            Route route;
            route.silent = true;
            return route;
        }
        static Route closing()
        {
            Route route;
            route.hangUp = true;
            return route;
        }
        Route announcing(qint64 length, bool keepOpen) const
        {
            Route route = *this;
            route.announcedLength = length;
            route.holdOpen = keepOpen;
            return route;
        }
    };

    LoopbackHttpServer();
    void route(const QByteArray& path, Route route) { m_routes.insert(path, std::move(route)); }
    // The answer to a path without a route of its own (else 404).
    void fallback(Route route) { m_fallback = std::move(route); }
    // "127.0.0.1:port"
    QString host() const;
    const QList<QByteArray>& requestedPaths() const { return m_requested; }
    // The bytes of bodies handed to the sockets so far: a client that stops reading a body
    // early is sent little more than it read, the socket's backlog.
    qint64 bodyBytesSent() const { return *m_bodyBytesSent; }

private:
    void answer(class QTcpSocket* socket);
    void stream(QTcpSocket* socket, const Route& route);
    static qint64 bodySize(const Route& route);

    QTcpServer m_server;
    QHash<QByteArray, Route> m_routes;
    Route m_fallback = Route::error(404);
    QList<QByteArray> m_requested;
    std::shared_ptr<qint64> m_bodyBytesSent = std::make_shared<qint64>(0);
};
