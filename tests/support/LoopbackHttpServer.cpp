/*
 * Serves prepared HTTP responses on a loopback port chosen by the system. Each connection's bytes
 * are collected until the blank line that ends the headers. The request path is then recorded in
 * m_requested, looked up in m_routes and answered as that route says.
 */
#include "support/LoopbackHttpServer.h"

#include <QTcpSocket>

LoopbackHttpServer::LoopbackHttpServer()
{
    // Port 0 lets the system pick a free port, which host() reports.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // Parenting the socket to the server object means it is deleted with the server.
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
    // Partial reads are kept in the socket's "request" property until the headers are complete; a
    // request body is not waited for.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n")) return;
    socket->setProperty("request", QByteArray());

    // The path is the second word of the request line, so "GET /a.bin HTTP/1.1" gives "/a.bin". A
    // path without a route is answered with a 404 route.
    const QByteArray path = request.left(request.indexOf("\r\n")).split(' ').value(1);
    m_requested << path;
    const Route route = m_routes.value(path, Route::error(404));
    // A silent route sends nothing and leaves the connection open.
    if (route.silent) return;

    QByteArray response = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\n";
    response += "Content-Type: application/octet-stream\r\n";
    // announcedLength, when set, replaces the real body size in Content-Length, so the header can
    // disagree with the bytes sent.
    response += "Content-Length: " + QByteArray::number(route.announcedLength.value_or(route.body.size())) + "\r\n";
    response += "Connection: close\r\n\r\n";
    response += route.body;
    socket->write(response);
    if (!route.holdOpen) socket->disconnectFromHost();
}
