/*
 * The server listens on a system-chosen localhost port and adopts each incoming socket, gathering
 * its request in a socket property until the head is complete. The path then picks a Route or the
 * fallback, the response head is written, and stream feeds the body from bytesWritten. Every feed
 * lambda shares the sent-byte counter by pointer, so the counter sums all sockets and outlives
 * each one.
 */
#include "support/LoopbackHttpServer.h"

#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <memory>

namespace {
constexpr qint64 kBacklogBytes = 1 << 20;
// A chunked body goes in pieces of this size, so that it takes several chunks.
constexpr qint64 kChunkBytes = 16 * 1024;

QByteArray framed(const QByteArray& piece, bool chunked)
{
    if (!chunked) return piece;
    return QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
}
}  // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    });
}

QString LoopbackHttpServer::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

void LoopbackHttpServer::answer(QTcpSocket* socket)
{
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    // The partial request stays on the socket until a blank line ends the head. It is then
    // cleared, so a later request on the same socket starts fresh.
    if (!request.contains("\r\n\r\n")) return;
    socket->setProperty("request", QByteArray());

    // The path is the second word of the request line, so "GET /a HTTP/1.1" gives /a. A line with
    // fewer words gives an empty path.
    const QByteArray path = request.left(request.indexOf("\r\n")).split(' ').value(1);
    m_requested << path;
    const Route route = m_routes.value(path, m_fallback);
    if (route.silent) return;
    if (route.hangUp) {
        socket->disconnectFromHost();
        return;
    }

    QByteArray response = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\n";
    response += "Content-Type: application/octet-stream\r\n";
    // Chunked takes precedence over unannounced. Content-Length is the announced length when set,
    // so a route can claim more bytes than it sends.
    if (route.chunked)
        response += "Transfer-Encoding: chunked\r\n";
    else if (!route.unannounced)
        response += "Content-Length: " + QByteArray::number(route.announcedLength.value_or(bodySize(route))) + "\r\n";
    response += "Connection: close\r\n\r\n";
    socket->write(response);
    stream(socket, route);
}

qint64 LoopbackHttpServer::bodySize(const Route& route)
{
    if (!route.bodyFile.isEmpty()) return QFileInfo(route.bodyFile).size();
    return route.zeros > 0 ? route.zeros : route.body.size();
}

// Writes the body as the socket takes it, a backlog at a time, then closes (unless held).
void LoopbackHttpServer::stream(QTcpSocket* socket, const Route& route)
{
    auto file = std::make_shared<QFile>(route.bodyFile);
    if (!route.bodyFile.isEmpty()) file->open(QIODevice::ReadOnly);
    auto remaining = std::make_shared<qint64>(bodySize(route));
    auto offset = std::make_shared<qint64>(0);
    const auto feed = [socket, route, file, remaining, offset, sent = m_bodyBytesSent] {
        // Writing stops while 1 MB is still unsent, so a client that stops reading holds the
        // server at that backlog. Pieces are 16 KB when chunked and 1 MB otherwise.
        while (*remaining > 0 && socket->bytesToWrite() < kBacklogBytes) {
            const qint64 size = std::min(*remaining, route.chunked ? kChunkBytes : kBacklogBytes);
            if (!route.bodyFile.isEmpty())
                socket->write(framed(file->read(size), route.chunked));
            else if (route.zeros > 0)
                socket->write(framed(QByteArray(size, '\0'), route.chunked));
            else
                socket->write(framed(route.body.mid(*offset, size), route.chunked));
            *offset += size;
            *remaining -= size;
            *sent += size;
        }
        // remaining is then set to -1, so later bytesWritten signals neither repeat the last chunk
        // nor disconnect again.
        if (*remaining == 0) {
            *remaining = -1;
            if (route.chunked && route.lastChunk) socket->write("0\r\n\r\n");
            if (!route.holdOpen) socket->disconnectFromHost();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, feed);
    feed();
}
