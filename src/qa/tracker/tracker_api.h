#pragma once

#include "qa/tracker/custom_networking.h"

namespace vellmoor {

// The tracker is not set up on this device: no host or no token in the settings. No request is made.
class TrackerNotSetUp : public Error {
    using Error::Error;
};

// The issue tracker's web API, version 2, one operation an endpoint. The host is the setting hosts/issue_tracker and
// the tester's personal token keys/issue_tracker_token; the token is sent as it stands in "Authorization" and never
// written to the log.
class TrackerAPI {
public:
    // The team whose spaces the reporter files in, by its name.
    static QString TeamName();
    // The list chosen when the reporter opens, as "Space/Folder/List" or "Space/List"; empty for the first.
    static QString DefaultListPath();

    // The client for the settings as they stand: each request reads them afresh, so a host or a token set while the
    // reporter is open is the one sent, and the check below sees just what goes out.
    static CustomNetworking Network();
    // Fails with TrackerNotSetUp when the address that `network` sends to has no host, or its token is empty.
    static void CheckSetUp(const CustomNetworking& network);

    Task<Teams> GetAuthorizedTeams() const;
    Task<Spaces> GetSpaces(const QString& teamId) const;
    Task<Folders> GetFolders(const QString& spaceId) const;
    Task<Lists> GetFolderlessLists(const QString& spaceId) const;
    Task<Lists> GetLists(const QString& folderId) const;
    Task<TrackerTask> CreateTask(const QString& listId, const TaskParams& taskParams) const;
    // A PNG when the name ends in ".png", any other file otherwise.
    Task<AttachmentPostInfo> AttachFileToTask(const QString& taskId, const QString& fileName,
                                              const QByteArray& attachmentData) const;

    // The multipart body of an attachment, with the fixed boundary.
    static constexpr char kBoundary[] = "bfuhfhbaufhbbaufyy23ygyb4fo877";
    static QByteArray MultipartBody(const QString& fileName, const QByteArray& attachmentData);

private:
    template <Record T>
    Task<T> Call(QByteArray method, QString path, std::optional<TextMap> pathParams, std::optional<TextMap> query,
                 std::optional<TextMap> headers = std::nullopt, std::optional<QByteArray> body = std::nullopt) const;

    TextMap defaultQueryParams_{{"archived", "false"}};
};

}  // namespace vellmoor
