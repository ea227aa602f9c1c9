#include "platform/services/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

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
    message.setMaximumRedirectsAllowed(HttpRequest::kMostRedirects);
    // Qt's own guard against a compressed answer that inflates far past its size holds such an answer without a word
    // until the request's time is up. The body reader cuts it instead, at the request's size, by the inflated bytes.
    message.setDecompressedSafetyCheckThreshold(-1);
    // Nothing the game asks for is worth compressing, and Qt inflates a compressed answer on its own thread faster
    // than a frame reads it, holding tens of megabytes of a bomb before it can be cut. So the game asks for the bytes
    // as they are, and Qt inflates nothing: a server that compresses all the same is held to its size on the wire.
    message.setRawHeader("Accept-Encoding", "identity");
    for (const auto& [name, value] : request.headers.asKeyValueRange()) message.setRawHeader(name, value);
    if (request.method == "GET") return manager->get(message);
    if (request.method == "HEAD") return manager->head(message);
    if (request.method == "PUT") return manager->put(message, request.body);
    return manager->sendCustomRequest(message, request.method, request.body);
}

HttpResponse TimedOutResponse() {
    return {.error = "The request timed out", .timedOut = true};
}

HttpResponse EndedResponse() {
    return {.error = "The request was ended", .ended = true};
}

bool HasEnded(const HttpRequest& request) {
    return request.owner && !request.owner->IsAlive();
}

// Takes the body out of the reply as it comes, so that Qt holds no more than a little of it, and cuts the reply once
// the body says or shows that it is longer than the request allows. A compressed body counts as it inflates.
class BodyReader {
public:
    BodyReader(QNetworkReply& reply, qint64 maxBytes) : reply_(reply), maxBytes_(maxBytes) {
        // Qt reads no more from the connection while this much waits to be read.
        reply.setReadBufferSize(std::clamp<qint64>(maxBytes + 1, 1, kMostBuffered));
        // A HEAD's length is the object's, and no body comes.
        if (reply.operation() != QNetworkAccessManager::HeadOperation)
            QObject::connect(&reply, &QNetworkReply::metaDataChanged, [this] { CheckDeclaredLength(); });
        QObject::connect(&reply, &QIODevice::readyRead, [this] { Take(); });
        // Inflated bytes, which Qt may hold more of than it was asked to before they are read.
        QObject::connect(&reply, &QNetworkReply::downloadProgress, [this](qint64 bytes, qint64) {
            if (bytes > maxBytes_) Cut();
        });
    }
    BodyReader(const BodyReader&) = delete;
    ~BodyReader() { QObject::disconnect(&reply_, nullptr, nullptr, nullptr); }

    bool IsTooLarge() const { return isTooLarge_; }
    // What came, once the reply has finished; empty when it was too large.
    QByteArray Body() {
        Take();
        return std::move(body_);
    }

private:
    static constexpr qint64 kMostBuffered = 256 * 1024;

    void CheckDeclaredLength() {
        bool isNumber = false;
        const qint64 declared = reply_.header(QNetworkRequest::ContentLengthHeader).toLongLong(&isNumber);
        if (isNumber && declared > maxBytes_) Cut();
    }

    void Take() {
        if (isTooLarge_) return;
        while (reply_.bytesAvailable() > 0) {
            const qint64 room = maxBytes_ - body_.size();
            const QByteArray chunk = reply_.read(std::min(reply_.bytesAvailable(), room + 1));
            body_ += chunk;
            if (body_.size() > maxBytes_) return Cut();
            if (chunk.isEmpty()) return;
        }
    }

    void Cut() {
        if (std::exchange(isTooLarge_, true)) return;
        body_.clear();
        body_.squeeze();
        // Finishes the reply with an error, on this frame or the next.
        reply_.abort();
    }

    QNetworkReply& reply_;
    const qint64 maxBytes_;
    QByteArray body_;
    bool isTooLarge_ = false;
};

HttpResponse TooLargeResponse(const HttpRequest& request) {
    const QString source = request.url.isLocalFile() ? request.url.toLocalFile() : request.url.host();
    return {.error = QString("The answer from %1 is larger than %2 bytes").arg(source).arg(request.maxBytes),
            .tooLarge = true};
}

HttpResponse ReadResponse(QNetworkReply& reply, QByteArray body) {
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
    if (response.status != 0) response.body = std::move(body);
    for (const auto& [name, value] : reply.rawHeaderPairs()) response.headers[name.toLower()] = value;
    return response;
}

// Written here rather than by Qt, whose file upload keeps some 17 kB of every request to the end of the process and
// leaves a half-written file when it fails.
Task<HttpResponse> PutLocalFile(HttpRequest request) {
    co_await NextFrame();
    if (HasEnded(request)) co_return EndedResponse();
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
    if (HasEnded(request)) {
        co_await NextFrame();
        co_return EndedResponse();
    }
    TransferMeter upload;
    TransferMeter download;
    std::optional<PendingIo> inFlight(std::in_place);
    // Deleting the reply aborts the transfer, however this task ends.
    const std::unique_ptr<QNetworkReply> reply(BeginRequest(request));
    BodyReader reader(*reply, request.maxBytes);
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, upload.Recorder());
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, download.Recorder());
    QObject::connect(reply.get(), &QNetworkReply::finished, [&inFlight] {
        inFlight.reset();
        PendingIo::Moved();
    });
    // The reply goes with this frame, however it ends; the flag outlives both.
    const auto ended = std::make_shared<bool>(false);
    if (request.owner) {
        request.owner->OnEnd([ended, ending = QPointer<QNetworkReply>(reply.get())] {
            *ended = true;
            if (ending) ending->abort();
        });
    }

    const double started = Time::RealNow();
    double lastMoved = started;
    const auto hasPassed = [](double limit, double since) { return limit > 0 && Time::RealNow() - since >= limit; };
    while (true) {
        co_await NextFrame();
        if (*ended) co_return EndedResponse();
        if (upload.Report(request.onUploadProgress)) lastMoved = Time::RealNow();
        if (download.Report(request.onDownloadProgress)) lastMoved = Time::RealNow();
        QByteArray body = inFlight ? QByteArray() : reader.Body();
        if (reader.IsTooLarge()) co_return TooLargeResponse(request);
        if (!inFlight) co_return ReadResponse(*reply, std::move(body));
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
