#include "support/hostile_server.h"

#include <QTcpSocket>
#include <QTimer>

namespace vellmoor {
namespace {

constexpr qint64 kChunkBytes = 64 * 1024;
// More than any answer may bring, so that a client that keeps all of it shows; and the server stops there rather than
// fill the machine.
constexpr qint64 kMostBytesPerAnswer = 256 * 1024 * 1024;
// Zeros compressed: a gzip header, then one deflate block of fixed codes that never ends: a literal zero, then copies
// of the 258 bytes before, 13 bits each, so that from its second byte the block repeats every 13 bytes (8 copies).
constexpr char kGzipStart[] = "\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\x62";
constexpr char kGzipZeros[] = "\x18\x05\xa3\x60\x14\x8c\x82\x51\x30\x0a\x46\xc1\x28";

}  // namespace

HostileServer::HostileServer(Answer answer) : answer_(answer) {
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = nextPendingConnection();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // What a request sends is of no interest; the answer goes once its headers are in.
            socket->setProperty("request", socket->property("request").toByteArray() + socket->readAll());
            if (socket->property("answered").toBool() ||
                !socket->property("request").toByteArray().contains("\r\n\r\n"))
                return;
            socket->setProperty("answered", true);
            Reply(socket);
        });
    });
}

HostileServer::~HostileServer() {
    for (QTcpSocket* socket : findChildren<QTcpSocket*>()) socket->abort();
}

QString HostileServer::Url() const {
    return QString("http://127.0.0.1:%1").arg(serverPort());
}

void HostileServer::Reply(QTcpSocket* socket) {
    ++requests_;
    switch (answer_) {
        case Answer::Endless:
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            break;
        case Answer::Huge:
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1500000000\r\n\r\n");
            break;
        case Answer::LyingLength:
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 16\r\n\r\n");
            break;
        case Answer::Slow: {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1048576\r\n\r\n");
            auto* trickle = new QTimer(socket);
            connect(trickle, &QTimer::timeout, socket, [this, socket] {
                socket->write("s");
                ++bytesSent_;
            });
            trickle->start(10);
            return;
        }
        case Answer::GzipBomb:
            socket->write("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nConnection: close\r\n\r\n");
            socket->write(kGzipStart, sizeof kGzipStart - 1);
            break;
        case Answer::Redirecting:
            socket->write(
                QString("HTTP/1.1 302 Found\r\nLocation: /hop-%1\r\nConnection: close\r\nContent-Length: 0\r\n\r\n")
                    .arg(requests_)
                    .toLatin1());
            socket->disconnectFromHost();
            return;
    }
    connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { Feed(socket); });
    Feed(socket);
}

// Keeps a little waiting in the socket, so that what was sent is what the client took.
void HostileServer::Feed(QTcpSocket* socket) {
    static const QByteArray plain(kChunkBytes, 'x');
    static const QByteArray zeros = QByteArray(kGzipZeros, sizeof kGzipZeros - 1).repeated(kChunkBytes / 13);
    const QByteArray& chunk = answer_ == Answer::GzipBomb ? zeros : plain;
    qint64 sent = socket->property("sent").toLongLong();
    while (socket->bytesToWrite() < kChunkBytes && sent < kMostBytesPerAnswer) {
        socket->write(chunk);
        sent += chunk.size();
        bytesSent_ += chunk.size();
    }
    socket->setProperty("sent", sent);
}

}  // namespace vellmoor
