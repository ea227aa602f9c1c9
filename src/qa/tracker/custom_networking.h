#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/async/task.h"
#include "platform/services/http.h"
#include "qa/tracker/tracker_records.h"

namespace vellmoor {

// Texts by name, in the order they were given.
using TextMap = std::vector<std::pair<QString, QString>>;

// The tracker answered with an error status, or did not answer at all.
class TrackerRequestError : public Error {
public:
    TrackerRequestError(const QString& message, bool timedOut) : Error(message), timedOut(timedOut) {}
    bool timedOut;
};

// A value that would take a request somewhere else than its path says: "." or "..". The request is not sent.
class TrackerPathRefused : public Error {
    using Error::Error;
};

// The small HTTP client under the tracker's API: URLs from path templates and query maps, one request at a time, and
// the JSON reply read into a record. It sends through the game's one HTTP layer, under the IssueTracker switch.
class CustomNetworking {
public:
    // The tracker answers within these, or the request fails as timed out.
    static constexpr double kStallSeconds = 10;
    static constexpr double kTimeoutSeconds = 60;
    // A reply is a record or a page of a list: never near this.
    static constexpr qint64 kMaxReplyBytes = 4 * 1024 * 1024;

    // `baseUrl` is the host and base path, without a scheme.
    CustomNetworking(QString baseUrl, TextMap baseHeaders);

    // Each value, and each name, is percent-encoded, so that a reply's text cannot add a field to the query.
    static std::optional<QString> BuildQueryParameters(const std::optional<TextMap>& query);
    // Every {name} of the path is replaced by the map's value, percent-encoded: a "/" or "?" in an id stays inside
    // its own segment. "." and ".." would step out of it and are refused.
    static QString BuildPath(const QString& path, const std::optional<TextMap>& pathParams);
    QString BuildURL(const QString& path, const std::optional<TextMap>& pathParams,
                     const std::optional<TextMap>& query) const;
    HttpRequest CreateRequest(const QByteArray& method, const QString& path, const std::optional<TextMap>& pathParams,
                              const std::optional<TextMap>& query, const std::optional<TextMap>& headers,
                              const std::optional<QByteArray>& body) const;

    // Sends the request and reads the reply into T. Fails with TrackerRequestError on an error status (a redirect,
    // which is never followed, among them), a transport failure or a time-out, and with TrackerReplyError on a reply
    // that does not read as T.
    template <Record T>
    Task<T> Request(const QByteArray& method, const QString& path, const std::optional<TextMap>& pathParams,
                    const std::optional<TextMap>& query, const std::optional<TextMap>& headers,
                    const std::optional<QByteArray>& body) const {
        try {
            return Read<T>(Send(CreateRequest(method, path, pathParams, query, headers, body), baseHeaders_));
        } catch (...) {
            return Failing<T>(std::current_exception());
        }
    }

    // A task that has failed already, for a request that could not be made.
    template <class T>
    static Task<T> Failing(std::exception_ptr failure) {
        co_await NextFrame();
        std::rethrow_exception(failure);
    }

    const QString& BaseUrl() const { return baseUrl_; }
    const TextMap& BaseHeaders() const { return baseHeaders_; }

private:
    // The reply's body of a successful request. The headers' secrets are kept out of the error's message.
    static Task<QByteArray> Send(HttpRequest request, TextMap headers);
    template <Record T>
    static Task<T> Read(Task<QByteArray> reply) {
        co_return ReadTrackerReply<T>(co_await reply);
    }
    static QString WithoutSecrets(const TextMap& headers, QString message);

    QString baseUrl_;
    TextMap baseHeaders_;
};

}  // namespace vellmoor
