#pragma once

#include <QMap>
#include <QSslConfiguration>
#include <map>
#include <memory>
#include <vector>

class QSslServer;
class QSslSocket;

namespace vellmoor {

// A small issue tracker of our own, on loopback over HTTPS with a test certificate that this process trusts. It
// answers the web API's routes from a table, stocked with one team, two spaces, a folder and four lists, and records
// every request it is sent.
class IssueTrackerServer {
public:
    struct Request {
        QByteArray method;
        // As sent, percent-encoding and all, without the query.
        QByteArray path;
        // Null without a "?".
        QByteArray query;
        // By lower-case name.
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    struct Answer {
        int status = 200;
        QByteArray body;
        // Sent as the Location header when not empty, as with a redirect.
        QByteArray location;
        // Holds the request without a word, as a tracker that has hung does.
        bool stall = false;
    };

    // One part of a multipart body.
    struct Part {
        QMap<QByteArray, QByteArray> headers;
        QByteArray content;
    };

    // The ids of the stocked tracker.
    static constexpr char kTeamId[] = "90150";
    static constexpr char kCreatedTaskId[] = "86c1x7";

    IssueTrackerServer();
    ~IssueTrackerServer();

    // As the setting hosts/issue_tracker takes it: "127.0.0.1:PORT".
    QString Host() const;

    // Replaces the answer to a route: the method and the path under /api/v2, as sent.
    void SetAnswer(const QByteArray& method, const QByteArray& path, Answer answer);
    // Every answer of the stocked tracker, with the team, spaces, folders and lists in it.
    void Stock();

    const std::vector<Request>& Requests() const { return requests_; }
    // The requests of one method and path under /api/v2.
    std::vector<Request> RequestsTo(const QByteArray& method, const QByteArray& path) const;

    // The parts of a multipart body with the boundary its Content-Type names.
    static std::vector<Part> Parts(const Request& request);

private:
    void Serve(QSslSocket* socket);

    std::unique_ptr<QSslServer> server_;
    QSslConfiguration trustedBefore_;
    std::map<std::pair<QByteArray, QByteArray>, Answer> answers_;
    std::vector<Request> requests_;
    std::map<QSslSocket*, QByteArray> received_;
};

}  // namespace vellmoor
