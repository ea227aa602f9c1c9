#pragma once

#include <QMap>
#include <QUrl>

#include "platform/async/task.h"

namespace vellmoor {

enum class OutsideService : int;

struct HttpRequest {
    // `total` is -1 while it is unknown.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    static constexpr qint64 kSmallAnswerBytes = 64 * 1024;
    static constexpr double kDefaultTimeoutSeconds = 60;
    static constexpr int kMostRedirects = 5;
    // The slowest pace at which a long answer may still come whole.
    static constexpr double kSlowestBytesPerSecond = 16 * 1024;

    // A whole-time limit that lets `bytes` come at the slowest pace.
    static double TimeoutFor(qint64 bytes) { return kDefaultTimeoutSeconds + double(bytes) / kSlowestBytesPerSecond; }

    // http:, https: or, for GET and PUT, file:.
    QUrl url;
    QByteArray method = "GET";
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    // The most bytes that the answer's body may bring, counted as they arrive: an answer that says it is longer, or
    // grows past it, is cut there. The default is for an answer that carries nothing but its status and headers.
    qint64 maxBytes = kSmallAnswerBytes;
    // Real seconds for the whole request, and without a byte moving. Both always hold.
    double timeoutSeconds = kDefaultTimeoutSeconds;
    double stallSeconds = 30;
    // Off: a 3xx is the answer, with its Location header, and nothing is sent on to where it points. On, at most
    // `kMostRedirects` are followed.
    bool followRedirects = true;
    // Called from the frame loop, at most once a frame.
    Progress onUploadProgress;
    Progress onDownloadProgress;
    // When it ends, so does the request, at once, as one cut short; and a request sent after that is never sent. So a
    // retry ends the attempt that it replaces before it writes anything. Each request adds to what this runs at its
    // end, so it is for a lifetime as short as one attempt.
    std::optional<Owner> owner;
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
    // The answer was cut at the request's `maxBytes`.
    bool tooLarge = false;
    // The request's owner ended first.
    bool ended = false;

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
