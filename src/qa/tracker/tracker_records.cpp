/*
 * Links the tracker's spaces, folders and boards into a tree that can be climbed, and writes a new
 * task as JSON. PrepareData must run once the folders and lists are filled in: it sets the parent
 * pointers that the status and priority lookups follow, and the index behind the path lookups.
 * Those are plain pointers into the containers of Spaces, so it must run again after entries are
 * added, removed or moved.
 */
#include "qa/tracker/tracker_records.h"

#include <QJsonDocument>

namespace vellmoor {
namespace {

QStringList NamesOf(const std::vector<StatusDefinition>& statuses) {
    QStringList names;
    for (const StatusDefinition& status : statuses) names << status.status;
    return names;
}

// A JSON string of the text, quotes and escapes included.
QByteArray Quoted(const QString& text) {
    // The text is wrapped in an array to let Qt do the escaping, then the two brackets are cut
    // off: ["a"] becomes "a".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray TextOrNull(const std::optional<QString>& text) {
    // An empty text that is present is written as "", not as null.
    return text ? Quoted(*text) : QByteArray("null");
}

}  // namespace

QStringList Board::GetStatusesNames() const {
    // The nearest level wins, and a list that is present but empty still counts. A board in a
    // folder reaches the space through the folder.
    if (statuses) return NamesOf(*statuses);
    if (ParentFolder) return ParentFolder->GetStatusesNames();
    return ParentSpace ? ParentSpace->GetStatusesNames() : QStringList();
}

QStringList Board::GetPriorities() const {
    return ParentSpace ? ParentSpace->GetPriorities() : QStringList();
}

QStringList Folder::GetStatusesNames() const {
    // A folder's own statuses count only with the override flag; otherwise the space's apply.
    if (statuses && override_statuses) return NamesOf(*statuses);
    return ParentSpace ? ParentSpace->GetStatusesNames() : QStringList();
}

QStringList Space::GetStatusesNames() const {
    return statuses ? NamesOf(*statuses) : QStringList();
}

QStringList Space::GetPriorities() const {
    QStringList names;
    if (!features || !features->priorities || !features->priorities->priorities) return names;
    for (const PriorityDefinition& priority : *features->priorities->priorities) names << priority.priority;
    return names;
}

void Spaces::PrepareData() {
    // A second run would otherwise keep paths to boards that may no longer exist.
    boardByPathId.clear();
    // The loops go by reference because the addresses of the stored elements are kept; those of
    // loop copies would dangle.
    for (Space& space : spaces) {
        for (Folder& folder : space.Folders) {
            folder.ParentSpace = &space;
            for (Board& board : folder.lists) {
                board.ParentSpace = &space;
                board.ParentFolder = &folder;
                // Gives paths such as "Game/UI/Bugs". If two boards share a path, the later one
                // replaces the earlier.
                boardByPathId[QString("%1/%2/%3").arg(space.name, folder.name, board.name)] = &board;
            }
        }
        for (Board& board : space.RootLists) {
            board.ParentSpace = &space;
            // With no folder, the board's status lookup goes straight to the space.
            board.ParentFolder = nullptr;
            boardByPathId[QString("%1/%2").arg(space.name, board.name)] = &board;
        }
    }
}

const Board* Spaces::GetBoardByPathId(const QString& pathId) const {
    const auto found = boardByPathId.find(pathId);
    // Null means no exact match, or that PrepareData has not run yet. The board still belongs to
    // this object.
    return found == boardByPathId.end() ? nullptr : found->second;
}

QStringList Spaces::GetAllBoardPathIds() const {
    QStringList paths;
    // The map is ordered by the texts' UTF-16 units already.
    for (const auto& [path, board] : boardByPathId) paths << path;
    return paths;
}

QByteArray TaskParams::ToJson() const {
    QByteArray tagList = "[";
    // A size above 1 means that a tag already follows the bracket: no tags give [], two give
    // ["a","b"].
    for (const QString& tag : tags) tagList += (tagList.size() > 1 ? "," : "") + Quoted(tag);
    tagList += "]";
    return "{\"name\":" + TextOrNull(name) + ",\"description\":" + TextOrNull(description) +
           ",\"markdown_description\":" + TextOrNull(markdown_description) + ",\"tags\":" + tagList +
           ",\"status\":" + TextOrNull(status) + ",\"priority\":" + QByteArray::number(priority) + "}";
}

}  // namespace vellmoor
