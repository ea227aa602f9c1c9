#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <map>
#include <optional>
#include <vector>

#include "platform/records/json.h"
#include "platform/records/record.h"
#include "platform/system/error.h"

// The issue tracker's replies as records. Each field is named exactly as its key in the reply. Keys that a record
// does not declare are skipped, declared ones that are missing or null leave their field empty, and an id that the
// tracker sends as a number reads as its text. A list that may be missing altogether, such as `statuses`, is optional:
// missing is not the same as empty. Fields after the described ones are filled in by the bug reporter, not read.
namespace vellmoor {

class TrackerReplyError : public Error {
    using Error::Error;
};

struct StatusDefinition {
    QString status;
    QString type;
    int orderindex = 0;
    QString color;
    RECORD(StatusDefinition, status, type, orderindex, color)
};

struct TeamUser {
    QString id;
    QString username;
    QString email;
    QString color;
    QString profilePicture;
    QString initials;
    int role = 0;
    RECORD(TeamUser, id, username, email, color, profilePicture, initials, role)
};

struct TeamMember {
    TeamUser user;
    RECORD(TeamMember, user)
};

struct TeamRole {
    int id = 0;
    QString name;
    bool custom = false;
    int inherited_role = 0;
    RECORD(TeamRole, id, name, custom, inherited_role)
};

struct Team {
    QString id;
    QString name;
    QString color;
    QJsonValue avatar;
    std::vector<TeamMember> members;
    std::vector<TeamRole> roles;
    RECORD(Team, id, name, color, avatar, members, roles)
};

struct Teams {
    std::vector<Team> teams;
    RECORD(Teams, teams)
};

struct DueDateFeature {
    bool enabled = false;
    bool start_date = false;
    bool remap_due_dates = false;
    bool remap_closed_due_date = false;
    RECORD(DueDateFeature, enabled, start_date, remap_due_dates, remap_closed_due_date)
};

struct FlagFeature {
    bool enabled = false;
    RECORD(FlagFeature, enabled)
};

struct PriorityDefinition {
    QString priority;
    QString color;
    QString id;
    int orderindex = 0;
    RECORD(PriorityDefinition, priority, color, id, orderindex)
};

struct PriorityFeature {
    bool enabled = false;
    std::optional<std::vector<PriorityDefinition>> priorities;
    RECORD(PriorityFeature, enabled, priorities)
};

struct SpaceFeatures {
    DueDateFeature due_dates;
    FlagFeature time_tracking;
    FlagFeature tags;
    FlagFeature time_estimates;
    FlagFeature checklists;
    FlagFeature custom_fields;
    FlagFeature remap_dependencies;
    FlagFeature dependency_warning;
    FlagFeature portfolios;
    std::optional<PriorityFeature> priorities;
    RECORD(SpaceFeatures, due_dates, time_tracking, tags, time_estimates, checklists, custom_fields, remap_dependencies,
           dependency_warning, portfolios, priorities)
};

struct ParentSpaceInfo {
    QString id;
    QString name;
    bool access = false;
    RECORD(ParentSpaceInfo, id, name, access)
};

struct ParentFolderInfo {
    QString id;
    QString name;
    bool access = false;
    bool hidden = false;
    RECORD(ParentFolderInfo, id, name, access, hidden)
};

struct Space;
struct Folder;

// One list of the tracker, which tasks are filed in.
struct Board {
    QString id;
    QString name;
    int orderindex = 0;
    int task_count = 0;
    ParentFolderInfo folder;
    ParentSpaceInfo space;
    std::optional<std::vector<StatusDefinition>> statuses;
    bool archived = false;
    QString permission_level;
    RECORD(Board, id, name, orderindex, task_count, folder, space, statuses, archived, permission_level)

    const Space* ParentSpace = nullptr;
    const Folder* ParentFolder = nullptr;

    QStringList GetStatusesNames() const;
    QStringList GetPriorities() const;
};

struct Folder {
    QString id;
    QString name;
    int orderindex = 0;
    bool override_statuses = false;
    bool hidden = false;
    ParentSpaceInfo space;
    int task_count = 0;
    std::vector<Board> lists;
    std::optional<std::vector<StatusDefinition>> statuses;
    RECORD(Folder, id, name, orderindex, override_statuses, hidden, space, task_count, lists, statuses)

    const Space* ParentSpace = nullptr;

    QStringList GetStatusesNames() const;
};

struct Space {
    QString id;
    QString name;
    std::optional<std::vector<StatusDefinition>> statuses;
    bool multiple_assignees = false;
    std::optional<SpaceFeatures> features;
    RECORD(Space, id, name, statuses, multiple_assignees, features)

    std::vector<Folder> Folders;
    std::vector<Board> RootLists;

    QStringList GetStatusesNames() const;
    QStringList GetPriorities() const;
};

// The tree of spaces, folders and lists. Its lists point into it: a copy links its own.
struct Spaces {
    std::vector<Space> spaces;
    RECORD(Spaces, spaces)

    Spaces() = default;
    Spaces(const Spaces& other) : spaces(other.spaces) { Relink(other); }
    Spaces& operator=(const Spaces& other) {
        spaces = other.spaces;
        Relink(other);
        return *this;
    }
    Spaces(Spaces&&) = default;
    Spaces& operator=(Spaces&&) = default;

    // "Space/Folder/List" or, for a list outside folders, "Space/List". A later list of the same path wins.
    std::map<QString, const Board*> boardByPathId;

    // Links every folder and list to its parents and fills boardByPathId; call it once the tree is whole.
    void PrepareData();
    const Board* GetBoardByPathId(const QString& pathId) const;
    // In ascending text order.
    QStringList GetAllBoardPathIds() const;

private:
    void Relink(const Spaces& other) {
        boardByPathId.clear();
        if (!other.boardByPathId.empty()) PrepareData();
    }
};

struct Folders {
    std::vector<Folder> folders;
    RECORD(Folders, folders)
};

struct Lists {
    std::vector<Board> lists;
    RECORD(Lists, lists)
};

struct StatusInfo {
    QString status;
    QString color;
    bool hide_label = false;
    RECORD(StatusInfo, status, color, hide_label)
};

struct PriorityInfo {
    QString priority;
    QString color;
    RECORD(PriorityInfo, priority, color)
};

struct TaskUser {
    QString id;
    QString username;
    QString color;
    QString profilePicture;
    RECORD(TaskUser, id, username, color, profilePicture)
};

struct SimpleParentInfo {
    QString id;
    RECORD(SimpleParentInfo, id)
};

struct TrackerTask {
    QString id;
    QString name;
    StatusDefinition status;
    QString orderindex;
    QString date_created;
    QString date_updated;
    QJsonValue date_closed;
    TaskUser creator;
    std::vector<QJsonValue> assignees;
    std::vector<QJsonValue> checklists;
    std::vector<QJsonValue> tags;
    QJsonValue parent;
    QJsonValue priority;
    QJsonValue due_date;
    QJsonValue start_date;
    QJsonValue time_estimate;
    QJsonValue time_spent;
    SimpleParentInfo list;
    SimpleParentInfo folder;
    SimpleParentInfo space;
    QString url;
    RECORD(TrackerTask, id, name, status, orderindex, date_created, date_updated, date_closed, creator, assignees,
           checklists, tags, parent, priority, due_date, start_date, time_estimate, time_spent, list, folder, space,
           url)
};

struct AttachmentPostInfo {
    QString id;
    QString version;
    qint64 date = 0;
    QString title;
    QString extension;
    QString thumbnail_small;
    QString thumbnail_large;
    QString url;
    RECORD(AttachmentPostInfo, id, version, date, title, extension, thumbnail_small, thumbnail_large, url)
};

// The body of a new task. Absent texts are written as null.
struct TaskParams {
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> markdown_description;
    std::vector<QString> tags;
    std::optional<QString> status;
    int priority = 0;

    // One compact JSON object, its keys in the order above.
    QByteArray ToJson() const;
};

// Reads a reply's JSON text; a text that is not JSON, or a value of the wrong kind, is a TrackerReplyError.
template <Record T>
T ReadTrackerReply(const QByteArray& body) {
    static const JsonSource source{.name = "The tracker's reply", .reply = true};
    try {
        return FromJson<T>(ParseJson(body, source.name), source);
    } catch (const JsonError& error) {
        throw TrackerReplyError(error.what());
    }
}

}  // namespace vellmoor
