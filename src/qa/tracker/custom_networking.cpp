#include "qa/tracker/custom_networking.h"

#include <QRegularExpression>

#include "platform/services/outside_services.h"

namespace vellmoor {
namespace {

// Letters, digits and "-", "." , "_", "~" stay as they are, so ordinary ids give the URLs that they always gave.
QString Escaped(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace

CustomNetworking::CustomNetworking(QString baseUrl, TextMap baseHeaders)
    : baseUrl_(std::move(baseUrl)), baseHeaders_(std::move(baseHeaders)) {}

// Values once went into URLs just as they stood. But ids come from the tracker's replies and every request carries the
// tester's token, so each value is now percent-encoded, and "." and ".." are refused: no reply can send a request to
// another path or add to its query. Letters, digits and "-._~" are left alone, so ordinary ids give the same URLs.
std::optional<QString> CustomNetworking::BuildQueryParameters(const std::optional<TextMap>& query) {
    if (!query) return std::nullopt;
    QStringList entries;
    for (const auto& [name, value] : *query) entries << QString("%1=%2").arg(Escaped(name), Escaped(value));
    return entries.join('&');
}

QString CustomNetworking::BuildPath(const QString& path, const std::optional<TextMap>& pathParams) {
    if (!pathParams) return path;
    static const QRegularExpression kPlaceholder("[{]([\\w_-]+)[}]");
    QString built;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : kPlaceholder.globalMatch(path)) {
        const QString name = match.captured(1);
        const auto entry = std::ranges::find(*pathParams, name, &TextMap::value_type::first);
        if (entry == pathParams->end()) throw Error("The path " + path + " needs a value for " + name);
        if (entry->second == "." || entry->second == "..") {
            throw TrackerPathRefused(QString("Refused the %1 \"%2\" in the path %3").arg(name, entry->second, path));
        }
        built += path.mid(done, match.capturedStart() - done) + Escaped(entry->second);
        done = match.capturedEnd();
    }
    return built + path.mid(done);
}

QString CustomNetworking::BuildURL(const QString& path, const std::optional<TextMap>& pathParams,
                                   const std::optional<TextMap>& query) const {
    const std::optional<QString> queryText = BuildQueryParameters(query);
    return QString("https://%1%2%3%4")
        .arg(baseUrl_, BuildPath(path, pathParams), queryText ? "?" : "", queryText.value_or(""));
}

HttpRequest CustomNetworking::CreateRequest(const QByteArray& method, const QString& path,
                                            const std::optional<TextMap>& pathParams,
                                            const std::optional<TextMap>& query, const std::optional<TextMap>& headers,
                                            const std::optional<QByteArray>& body) const {
    HttpRequest request{.url = QUrl(BuildURL(path, pathParams, query), QUrl::StrictMode),
                        .method = method,
                        .maxBytes = kMaxReplyBytes,
                        .timeoutSeconds = kTimeoutSeconds,
                        .stallSeconds = kStallSeconds,
                        // Every request carries the token: a reply that points elsewhere is refused, not followed.
                        .followRedirects = false};
    for (const auto& [name, value] : baseHeaders_) request.headers[name.toUtf8()] = value.toUtf8();
    if (headers) {
        for (const auto& [name, value] : *headers) request.headers[name.toUtf8()] = value.toUtf8();
    }
    if (body) request.body = *body;
    return request;
}

Task<QByteArray> CustomNetworking::Send(HttpRequest request, TextMap headers) {
    const QString url = request.url.toString(QUrl::FullyEncoded);
    const HttpResponse response =
        co_await Http::SendOrAnswerLocally(OutsideService::IssueTracker, std::move(request), HttpResponse{});
    if (!response.IsSuccess()) {
        const bool redirected = response.status >= 300 && response.status < 400;
        const QString reason =
            redirected ? "Redirected to '" + QString::fromUtf8(response.Header("Location")) + "', not followed"
                       : response.error;
        throw TrackerRequestError(
            WithoutSecrets(headers, QString("[CustomNetworking] Error (code %1) in Request '%2': %3")
                                            .arg(qint64(response.status))
                                            .arg(url, reason) +
                                        "\nErrorResponse: " + QString::fromUtf8(response.body)),
            response.timedOut);
    }
    co_return response.body;
}

QString CustomNetworking::WithoutSecrets(const TextMap& headers, QString message) {
    for (const auto& [name, value] : headers) {
        if (name.compare("Authorization", Qt::CaseInsensitive) == 0 && !value.isEmpty()) {
            message.replace(value, "[token]");
        }
    }
    return message;
}

}  // namespace vellmoor
