/*
 * Turns the issue tracker's operations into requests of CustomNetworking. Each public operation
 * gives only its method, path template, parameters and, where needed, a body; Call builds the
 * client from the settings, checks it and sends. A missing setting and a refused path value
 * therefore both reach the caller through the returned task. The attachment upload is the one
 * operation that replaces the default content type and builds a multipart body.
 */
#include "qa/tracker/tracker_api.h"

#include "platform/services/settings.h"

namespace vellmoor {
namespace {

// Sent exactly as stored.
QString Token() {
    return Settings::Text("keys/issue_tracker_token");
}

QString Host() {
    // A stray space or line break around the host would otherwise end up in the URL, which
    // CreateRequest parses strictly.
    return Settings::Text("hosts/issue_tracker").trimmed();
}

}  // namespace

QString TrackerAPI::TeamName() {
    return Settings::Text("issue_tracker/team");
}

QString TrackerAPI::DefaultListPath() {
    return Settings::Text("issue_tracker/default_list");
}

CustomNetworking TrackerAPI::Network() {
    return CustomNetworking(Host() + "/api/v2", {{"Authorization", Token()}, {"Content-Type", "application/json"}});
}

void TrackerAPI::CheckSetUp(const CustomNetworking& network) {
    // The base URL is never empty, because "/api/v2" is always appended. Only parsing it shows
    // that the host part is missing.
    if (QUrl("https://" + network.BaseUrl()).host().isEmpty()) {
        throw TrackerNotSetUp("The issue tracker has no host: set hosts/issue_tracker");
    }
    const TextMap& headers = network.BaseHeaders();
    const auto token = std::ranges::find(headers, QString("Authorization"), &TextMap::value_type::first);
    if (token == headers.end() || token->second.isEmpty()) {
        throw TrackerNotSetUp("The issue tracker has no token: set keys/issue_tracker_token");
    }
}

template <Record T>
Task<T> TrackerAPI::Call(QByteArray method, QString path, std::optional<TextMap> pathParams,
                         std::optional<TextMap> query, std::optional<TextMap> headers,
                         std::optional<QByteArray> body) const {
    // The settings are read once for the request: what is checked is what is sent.
    const CustomNetworking network = Network();
    try {
        CheckSetUp(network);
    } catch (...) {
        // Nothing is sent, and the caller learns it from the task as from any other failure.
        return CustomNetworking::Failing<T>(std::current_exception());
    }
    // Request is no coroutine and passes copies on to Send, so the local `network` may end with
    // this call while the task is still running.
    return network.Request<T>(method, path, pathParams, query, headers, body);
}

Task<Teams> TrackerAPI::GetAuthorizedTeams() const {
    return Call<Teams>("GET", "/team", std::nullopt, std::nullopt);
}

Task<Spaces> TrackerAPI::GetSpaces(const QString& teamId) const {
    // For team 42 the path becomes "/team/42/space" and the default query adds "?archived=false".
    return Call<Spaces>("GET", "/team/{teamId}/space", TextMap{{"teamId", teamId}}, defaultQueryParams_);
}

Task<Folders> TrackerAPI::GetFolders(const QString& spaceId) const {
    return Call<Folders>("GET", "/space/{spaceId}/folder", TextMap{{"spaceId", spaceId}}, defaultQueryParams_);
}

Task<Lists> TrackerAPI::GetFolderlessLists(const QString& spaceId) const {
    return Call<Lists>("GET", "/space/{spaceId}/list", TextMap{{"spaceId", spaceId}}, defaultQueryParams_);
}

Task<Lists> TrackerAPI::GetLists(const QString& folderId) const {
    return Call<Lists>("GET", "/folder/{folderId}/list", TextMap{{"folderId", folderId}}, defaultQueryParams_);
}

Task<TrackerTask> TrackerAPI::CreateTask(const QString& listId, const TaskParams& taskParams) const {
    // No headers are given, so the JSON content type from Network stays and matches the body.
    return Call<TrackerTask>("POST", "/list/{listId}/task", TextMap{{"listId", listId}}, defaultQueryParams_,
                             std::nullopt, taskParams.ToJson());
}

Task<AttachmentPostInfo> TrackerAPI::AttachFileToTask(const QString& taskId, const QString& fileName,
                                                      const QByteArray& attachmentData) const {
    // CreateRequest writes these headers after the base ones, so this content type replaces the
    // JSON one. Its boundary must be the one that MultipartBody writes.
    return Call<AttachmentPostInfo>("POST", "/task/{taskId}/attachment", TextMap{{"taskId", taskId}}, std::nullopt,
                                    TextMap{{"Content-Type", QString("multipart/form-data; boundary=") + kBoundary}},
                                    MultipartBody(fileName, attachmentData));
}

QByteArray TrackerAPI::MultipartBody(const QString& fileName, const QByteArray& attachmentData) {
    const QByteArray boundary = QByteArray("--") + kBoundary;
    // Quotes and line breaks would end the header's value early.
    QByteArray quotedName = fileName.toUtf8();
    // A file called a"b.png is sent as a%22b.png; other characters stay as UTF-8.
    quotedName.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    // The ending is matched with its case, so "SHOT.PNG" goes out as a plain byte stream.
    const QByteArray type = fileName.endsWith(".png") ? "image/png" : "application/octet-stream";
    // Two parts: the file's name as text, then its bytes. The empty line ends each part's headers,
    // the line break before a boundary belongs to the boundary and not to the data, and the
    // closing "--" marks the end of the body.
    return boundary +
           "\r\nContent-Disposition: form-data; name=\"filename\"\r\nContent-Type: multipart/form-data\r\n\r\n" +
           fileName.toUtf8() + "\r\n" + boundary +
           "\r\nContent-Disposition: form-data; name=\"attachment\"; filename=\"" + quotedName +
           "\"\r\nContent-Type: " + type + "\r\n\r\n" + attachmentData + "\r\n" + boundary + "--\r\n";
}

}  // namespace vellmoor
