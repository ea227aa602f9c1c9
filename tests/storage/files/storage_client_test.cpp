#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/services/settings.h"
#include "storage/files/storage_client.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

// A store on loopback that takes every request at once but the first PUT of one object, which it reads whole and then
// holds open without a word, as a store does for a device that was paused mid-upload. It counts the writes of each
// path, and the most writes of the object that were open at once.
class HoldingStore : public QTcpServer {
public:
    explicit HoldingStore(QString held) : held_(std::move(held)) {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Take(socket); });
        });
    }
    ~HoldingStore() override {
        for (QTcpSocket* socket : findChildren<QTcpSocket*>()) socket->abort();
    }

    QString Url() const { return QString("http://127.0.0.1:%1").arg(serverPort()); }

    QMap<QString, int> puts;
    int mostOpen = 0;

private:
    void Take(QTcpSocket* socket) {
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        const qsizetype headersEnd = request.indexOf("\r\n\r\n");
        if (headersEnd < 0) return;
        const QList<QByteArray> words = request.first(request.indexOf("\r\n")).split(' ');
        qsizetype length = 0;
        for (const QByteArray& line : request.first(headersEnd).split('\n')) {
            if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
        }
        if (request.size() < headersEnd + 4 + length) return;

        const QByteArray method = words.value(0);
        const QString path = QString::fromUtf8(words.value(1));
        if (method == "PUT") ++puts[path];
        if (method == "PUT" && path == held_) {
            const int open = 1 + (heldOpen_ && heldOpen_->state() == QAbstractSocket::ConnectedState ? 1 : 0);
            mostOpen = std::max(mostOpen, open);
            if (puts[path] == 1) {
                heldOpen_ = socket;
                return;
            }
        }
        const QByteArray status = method == "PUT" || method == "MKCOL" ? "201 Created" : "404 Not Found";
        socket->write("HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
        socket->disconnectFromHost();
    }

    const QString held_;
    QPointer<QTcpSocket> heldOpen_;
};

using StorageUploads = EngineTest;

// However long the store holds a write, the upload that gives up on it ends it before it writes again: the store
// never has two writes of the save under way, and it gets the save's metadata once.
TEST_F(StorageUploads, AnUploadThatStallsEndsItsRequestBeforeItTriesAgain) {
    const QString save = "/user/someone/CloudDatabase";
    HoldingStore store(save);
    Settings::Set("hosts/file_store", store.Url());
    CloudFileMetadata metadata;
    metadata.SetCustomMetadata("guid", "7");
    const auto upload = StorageUploader::UploadData(save, QByteArray(20'000, 's'), ProviderType::Cloud,
                                                    {.TimeOut = 1, .MaxRetryCount = 2}, metadata);
    RunUntil([&] { return upload.IsCompleted(); }, "the upload", 30);
    EXPECT_EQ(upload.Result().TryGetCustomMetadata("guid"), "7");
    EXPECT_EQ(store.puts.value(save), 2);
    EXPECT_EQ(store.mostOpen, 1);
    EXPECT_EQ(store.puts.value(save + ".metadata"), 1);
    EXPECT_THAT(Logged("Reached Timeout while uploading at " + save), testing::SizeIs(1));
    ExpectError("Reached Timeout while uploading at " + save);
}

}  // namespace
}  // namespace vellmoor
