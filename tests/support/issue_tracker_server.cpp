#include "support/issue_tracker_server.h"

#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include "platform/system/error.h"

namespace vellmoor {
namespace {

// For 127.0.0.1 and localhost, from 2000 to 2125; made for these tests alone.
constexpr char kCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBWzCCAQGgAwIBAgIUEWlee570EEpf8lv7WFJROAN5m0kwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTAwMDEwMTAwMDAwMFoYDzIxMjUwMTAx
MDAwMDAwWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAR5Lofm6+8yAnDJIGwKRvrNGttWaAG9JHT3YpKL3RoaD8ZOwCYTARyK
7qlja18X1nEkryKWeSG/UZUiLHuLgdwDoy8wLTAaBgNVHREEEzARhwR/AAABggls
b2NhbGhvc3QwDwYDVR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNIADBFAiEAzJdq
ZrzfuDyLIv22ezIDnYwK2HaJ4jyLJ3ODtiGYKCQCICgt+LMdTBEnJlvzDIA7VV7L
+QdBXfckvQu2tKUBt91W
-----END CERTIFICATE-----
)";
constexpr char kKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgyJLHf60TrgG2TryS
l285HM6U6jJNXzP799IlvEUudiGhRANCAAR5Lofm6+8yAnDJIGwKRvrNGttWaAG9
JHT3YpKL3RoaD8ZOwCYTARyK7qlja18X1nEkryKWeSG/UZUiLHuLgdwD
-----END PRIVATE KEY-----
)";

constexpr char kApi[] = "/api/v2";

// The stocked tracker. The team's id comes as a number, as the tracker may send it; keys that no record reads are
// sprinkled in. The space "Vellmoor" has statuses and priorities; its folder "QA" keeps the space's statuses, and of
// its lists "Bugs" has none of its own while "Polish" has. The space "Art" has an empty list of statuses and no
// priorities. The folderless list "Ideas" has a list of statuses of its own, an empty one.
constexpr char kTeams[] = R"({"teams":[
  {"id":"1234","name":"Halvik Games Archive","color":"#000"},
  {"id":90150,"name":"Halvik Games","color":"#7b68ee","avatar":null,"plan":"business",
   "members":[{"user":{"id":7001,"username":"tester","email":"qa@example.org","role":3}}],
   "roles":[{"id":1,"name":"owner","custom":false}]}]})";
constexpr char kSpaces[] = R"({"spaces":[
  {"id":"77","name":"Vellmoor","private":false,
   "statuses":[{"status":"Open","type":"open","orderindex":0},{"status":"to do","type":"custom","orderindex":1},
               {"status":"done","type":"closed","orderindex":2}],
   "multiple_assignees":true,
   "features":{"due_dates":{"enabled":true},"tags":{"enabled":true},
               "priorities":{"enabled":true,"priorities":[{"priority":"urgent","id":"1"},{"priority":"high","id":"2"},
                                                          {"priority":"normal","id":"3"},{"priority":"low","id":"4"}]}}},
  {"id":78,"name":"Art","statuses":[],"features":{"tags":{"enabled":false}}}]})";
constexpr char kFolders77[] = R"({"folders":[
  {"id":"500","name":"QA","orderindex":0,"override_statuses":false,"hidden":false,"task_count":"12",
   "statuses":[{"status":"ignored, since the folder does not override"}],
   "lists":[{"id":"1001","name":"Bugs","orderindex":0,"task_count":null},
            {"id":"1002","name":"Polish","statuses":[{"status":"Review"},{"status":"backlog"}]}]}]})";
constexpr char kLists77[] = R"({"lists":[{"id":"1003","name":"Ideas","statuses":[],"folder":{"hidden":true}}]})";
constexpr char kFolders78[] = R"({"folders":[]})";
constexpr char kLists78[] = R"({"lists":[{"id":2001,"name":"Sketches"}]})";
constexpr char kCreatedTask[] = R"({"id":"86c1x7","custom_id":null,"name":"A task","status":{"status":"to do"},
  "orderindex":"1.00","date_created":"1767060000000","creator":{"id":7001,"username":"tester"},
  "tags":[],"list":{"id":"1001"},"folder":{"id":"500"},"space":{"id":"77"},"url":"https://tracker.example/t/86c1x7"})";
constexpr char kAttachment[] = R"({"id":"a1b2c3.png","version":"0","date":1767060001000,"title":"screenshot.png",
  "extension":"png","url":"https://tracker.example/attachments/a1b2c3.png"})";

QByteArray Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 401:
            return "Unauthorized";
        case 404:
            return "Not Found";
        case 307:
            return "Temporary Redirect";
        case 308:
            return "Permanent Redirect";
        default:
            return "Status";
    }
}

}  // namespace

IssueTrackerServer::IssueTrackerServer() : server_(std::make_unique<QSslServer>()) {
    const QSslCertificate certificate{QByteArray(kCertificate)};
    QSslConfiguration serving = QSslConfiguration::defaultConfiguration();
    serving.setLocalCertificate(certificate);
    serving.setPrivateKey(QSslKey(QByteArray(kKey), QSsl::Ec));
    serving.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_->setSslConfiguration(serving);
    // The game's requests trust the test certificate, and only while the tracker runs.
    trustedBefore_ = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = trustedBefore_;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);

    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] {
        while (server_->hasPendingConnections()) {
            auto* socket = static_cast<QSslSocket*>(server_->nextPendingConnection());
            QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket] { Serve(socket); });
            QObject::connect(socket, &QSslSocket::disconnected, socket, [this, socket] {
                received_.erase(socket);
                socket->deleteLater();
            });
        }
    });
    if (!server_->listen(QHostAddress::LocalHost)) throw Error("The tracker cannot listen: " + server_->errorString());
    Stock();
}

IssueTrackerServer::~IssueTrackerServer() {
    QSslConfiguration::setDefaultConfiguration(trustedBefore_);
    // The connections go with the server, and must not tell this object, which is going too.
    for (QSslSocket* socket : server_->findChildren<QSslSocket*>())
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
    server_.reset();
}

QString IssueTrackerServer::Host() const {
    return QString("127.0.0.1:%1").arg(server_->serverPort());
}

void IssueTrackerServer::SetAnswer(const QByteArray& method, const QByteArray& path, Answer answer) {
    answers_[{method, kApi + path}] = std::move(answer);
}

void IssueTrackerServer::Stock() {
    SetAnswer("GET", "/team", {.body = kTeams});
    SetAnswer("GET", "/team/90150/space", {.body = kSpaces});
    SetAnswer("GET", "/space/77/folder", {.body = kFolders77});
    SetAnswer("GET", "/space/77/list", {.body = kLists77});
    SetAnswer("GET", "/space/78/folder", {.body = kFolders78});
    SetAnswer("GET", "/space/78/list", {.body = kLists78});
    for (const char* list : {"1001", "1002", "1003", "2001"}) {
        SetAnswer("POST", QByteArray("/list/") + list + "/task", {.body = kCreatedTask});
    }
    SetAnswer("POST", QByteArray("/task/") + kCreatedTaskId + "/attachment", {.body = kAttachment});
}

std::vector<IssueTrackerServer::Request> IssueTrackerServer::RequestsTo(const QByteArray& method,
                                                                        const QByteArray& path) const {
    std::vector<Request> found;
    for (const Request& request : requests_) {
        if (request.method == method && request.path == kApi + path) found.push_back(request);
    }
    return found;
}

void IssueTrackerServer::Serve(QSslSocket* socket) {
    QByteArray& buffer = received_[socket];
    buffer += socket->readAll();
    while (true) {
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) return;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        Request request;
        const QList<QByteArray> start = lines.front().trimmed().split(' ');
        if (start.size() < 2) return socket->disconnectFromHost();
        request.method = start[0];
        const qsizetype question = start[1].indexOf('?');
        request.path = question < 0 ? start[1] : start[1].left(question);
        if (question >= 0) request.query = start[1].mid(question + 1);
        for (qsizetype index = 1; index < lines.size(); ++index) {
            const qsizetype colon = lines[index].indexOf(':');
            if (colon > 0) {
                request.headers[lines[index].left(colon).trimmed().toLower()] = lines[index].mid(colon + 1).trimmed();
            }
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < headEnd + 4 + length) return;
        request.body = buffer.mid(headEnd + 4, length);
        buffer.remove(0, headEnd + 4 + length);
        requests_.push_back(request);

        const auto found = answers_.find({request.method, request.path});
        const Answer answer =
            found != answers_.end() ? found->second : Answer{.status = 404, .body = R"({"err":"Route not found"})"};
        if (answer.stall) continue;
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + Reason(answer.status) +
                      (answer.location.isEmpty() ? QByteArray() : "\r\nLocation: " + answer.location) +
                      "\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body);
    }
}

std::vector<IssueTrackerServer::Part> IssueTrackerServer::Parts(const Request& request) {
    const QByteArray type = request.headers.value("content-type");
    const qsizetype at = type.indexOf("boundary=");
    if (at < 0) return {};
    const QByteArray delimiter = "--" + type.mid(at + 9);
    std::vector<Part> parts;
    QList<QByteArray> pieces;
    qsizetype from = request.body.indexOf(delimiter);
    while (from >= 0) {
        const qsizetype next = request.body.indexOf(delimiter, from + delimiter.size());
        if (next < 0) break;
        QByteArray piece = request.body.mid(from + delimiter.size(), next - from - delimiter.size());
        if (piece.startsWith("\r\n")) piece.remove(0, 2);
        if (piece.endsWith("\r\n")) piece.chop(2);
        const qsizetype headEnd = piece.indexOf("\r\n\r\n");
        Part part;
        for (const QByteArray& line : piece.left(headEnd).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0) part.headers[line.left(colon).trimmed().toLower()] = line.mid(colon + 1).trimmed();
        }
        part.content = piece.mid(headEnd + 4);
        parts.push_back(part);
        from = next;
    }
    return parts;
}

}  // namespace vellmoor
