#pragma once

#include <QMap>
#include <QUrl>

#include "platform/async/task.h"

namespace vellmoor {

enum class OutsideService : int;

struct HttpRequest {
    // `total` is -1 while it is unknown.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    // http:, https: or, for GET and PUT, file:.
    QUrl url;
    QByteArray method = "GET";
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    // Real seconds for the whole request, and without a byte moving. 0 is no limit.
    double timeoutSeconds = 0;
    double stallSeconds = 30;
    // Off: a 3xx is the answer, with its Location header, and nothing is sent on to where it points.
    bool followRedirects = true;
    // Called from the frame loop, at most once a frame.
    Progress onUploadProgress;
    Progress onDownloadProgress;
};

struct HttpResponse {
    // 0 when no whole reply came. A file gives 200 or 404.
    int status = 0;
    QByteArray body;
    // By lower-case name.
    QMap<QByteArray, QByteArray> headers;
    // Empty on success.
    QString error;
    bool timedOut = false;

    bool IsSuccess() const { return status >= 200 && status < 300; }
    QByteArray Header(const QByteArray& name) const { return headers.value(name.toLower()); }
};

namespace Http {

// Answers on a later frame and never fails: what went wrong is in the response. Nothing is cached.
Task<HttpResponse> Send(HttpRequest request);

// For a service whose host is a setting: without a URL the answer is `local`. Either way the service's switch holds.
Task<HttpResponse> SendOrAnswerLocally(OutsideService service, HttpRequest request, HttpResponse local);

}  // namespace Http

}  // namespace vellmoor
