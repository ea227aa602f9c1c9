#pragma once

#include <QTcpServer>

namespace vellmoor {

// A host on loopback that answers every request as a broken or hostile one does, and counts what it sent.
class HostileServer : public QTcpServer {
public:
    enum class Answer {
        // A body with no length and no end.
        Endless,
        // A body that says it is 1.5 GB, and keeps coming.
        Huge,
        // A body that says it is 1 MiB and comes a byte at a time, each 10 ms after the last, so that it never stalls.
        Slow,
        // A body that says it is 16 bytes, and keeps coming after them.
        LyingLength,
        // A redirection to another of its addresses, every time.
        Redirecting,
        // A gzip body of zeros with no length and no end, which inflates 159 times.
        GzipBomb,
    };

    explicit HostileServer(Answer answer);
    // Cuts what it is still sending.
    ~HostileServer() override;

    QString Url() const;
    // Of the bodies, over every request.
    qint64 BytesSent() const { return bytesSent_; }
    int Requests() const { return requests_; }

private:
    void Reply(class QTcpSocket* socket);
    void Feed(QTcpSocket* socket);

    const Answer answer_;
    qint64 bytesSent_ = 0;
    int requests_ = 0;
};

}  // namespace vellmoor
