#include "platform/services/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/async/frame_loop.h"
#include "platform/async/time.h"
#include "platform/services/outside_services.h"
#include "platform/system/files.h"

namespace vellmoor {
namespace {

// Gathers Qt's progress reports for the frame loop.
struct TransferMeter {
    qint64 done = 0;
    qint64 total = -1;
    qint64 reported = 0;

    auto Recorder() {
        return [this](qint64 bytes, qint64 totalBytes) {
            if (bytes <= done) return;
            std::tie(done, total) = std::pair(bytes, totalBytes);
            PendingIo::Moved();
        };
    }

    // Answers whether anything has moved.
    bool Report(const HttpRequest::Progress& onProgress) {
        if (std::exchange(reported, done) == done) return false;
        if (onProgress) onProgress(done, total);
        return true;
    }
};

// Made at the first request, and gone while the application object still stands: an encrypted connection's classes
// reach for it as they are destroyed, and as children of it they would outlive it.
QNetworkAccessManager* Manager() {
    static QNetworkAccessManager* manager = nullptr;
    if (!manager) {
        manager = new QNetworkAccessManager;
        qAddPostRoutine([] { delete std::exchange(manager, nullptr); });
    }
    return manager;
}

QNetworkReply* BeginRequest(const HttpRequest& request) {
    QNetworkAccessManager* manager = Manager();
    QNetworkRequest message(request.url);
    if (!request.followRedirects)
        message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers.asKeyValueRange()) message.setRawHeader(name, value);
    if (request.method == "GET") return manager->get(message);
    if (request.method == "HEAD") return manager->head(message);
    if (request.method == "PUT") return manager->put(message, request.body);
    return manager->sendCustomRequest(message, request.method, request.body);
}

HttpResponse TimedOutResponse() {
    return {.error = "The request timed out", .timedOut = true};
}

HttpResponse ReadResponse(QNetworkReply& reply) {
    const QNetworkReply::NetworkError error = reply.error();
    HttpResponse response{.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    if (reply.url().isLocalFile()) {
        response.status = error == QNetworkReply::ContentNotFoundError ? 404 : 200;
    }
    // A reply that began well and was cut is no reply.
    if (error != QNetworkReply::NoError && response.status < 400) response.status = 0;
    // Qt's text may quote the address, and callers log it.
    const QString address = reply.url().toString();
    if (!response.IsSuccess())
        response.error = reply.errorString().replace(address, reply.url().toString(QUrl::RemoveUserInfo));
    if (response.status != 0 && reply.isReadable()) response.body = reply.readAll();
    for (const auto& [name, value] : reply.rawHeaderPairs()) response.headers[name.toLower()] = value;
    return response;
}

// Written here rather than by Qt, whose file upload keeps some 17 kB of every request to the end of the process and
// leaves a half-written file when it fails.
Task<HttpResponse> PutLocalFile(HttpRequest request) {
    co_await NextFrame();
    try {
        WriteWholeFile(request.url.toLocalFile(), request.body);
        co_return HttpResponse{.status = 200};
    } catch (const Error& error) {
        co_return HttpResponse{.error = error.what()};
    }
}

}  // namespace

Task<HttpResponse> Http::Send(HttpRequest request) {
    if (request.url.isLocalFile() && request.method == "PUT") co_return co_await PutLocalFile(request);
    TransferMeter upload;
    TransferMeter download;
    std::optional<PendingIo> inFlight(std::in_place);
    // Deleting the reply aborts the transfer, however this task ends.
    const std::unique_ptr<QNetworkReply> reply(BeginRequest(request));
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, upload.Recorder());
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, download.Recorder());
    QObject::connect(reply.get(), &QNetworkReply::finished, [&inFlight] {
        inFlight.reset();
        PendingIo::Moved();
    });

    const double started = Time::RealNow();
    double lastMoved = started;
    const auto hasPassed = [](double limit, double since) { return limit > 0 && Time::RealNow() - since >= limit; };
    while (true) {
        co_await NextFrame();
        if (upload.Report(request.onUploadProgress)) lastMoved = Time::RealNow();
        if (download.Report(request.onDownloadProgress)) lastMoved = Time::RealNow();
        if (!inFlight) co_return ReadResponse(*reply);
        if (hasPassed(request.timeoutSeconds, started) || hasPassed(request.stallSeconds, lastMoved)) {
            co_return TimedOutResponse();
        }
    }
}

Task<HttpResponse> Http::SendOrAnswerLocally(OutsideService service, HttpRequest request, HttpResponse local) {
    const ServiceMode mode = OutsideServices::Mode(service);
    if (mode == ServiceMode::Working && !request.url.isEmpty()) co_return co_await Send(request);
    if (mode == ServiceMode::Stall) {
        co_await RealSeconds(request.timeoutSeconds > 0 ? request.timeoutSeconds : request.stallSeconds);
        co_return TimedOutResponse();
    }
    co_await NextFrame();
    if (mode == ServiceMode::Working) co_return local;
    co_return HttpResponse{.status = mode == ServiceMode::Failure ? 500 : 0,
                           .error = EnumName(service) + ": " + EnumName(mode)};
}

}  // namespace vellmoor
