#include "qa/tracker/tracker_records.h"

#include <QJsonDocument>
#include <cmath>

namespace vellmoor {
namespace {

QStringList NamesOf(const std::vector<StatusDefinition>& statuses) {
    QStringList names;
    for (const StatusDefinition& status : statuses) names << status.status;
    return names;
}

// A JSON string of the text, quotes and escapes included.
QByteArray Quoted(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray TextOrNull(const std::optional<QString>& text) {
    return text ? Quoted(*text) : QByteArray("null");
}

}  // namespace

QStringList Board::GetStatusesNames() const {
    if (statuses) return NamesOf(*statuses);
    if (ParentFolder) return ParentFolder->GetStatusesNames();
    return ParentSpace ? ParentSpace->GetStatusesNames() : QStringList();
}

QStringList Board::GetPriorities() const {
    return ParentSpace ? ParentSpace->GetPriorities() : QStringList();
}

QStringList Folder::GetStatusesNames() const {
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
    boardByPathId.clear();
    for (Space& space : spaces) {
        for (Folder& folder : space.Folders) {
            folder.ParentSpace = &space;
            for (Board& board : folder.lists) {
                board.ParentSpace = &space;
                board.ParentFolder = &folder;
                boardByPathId[QString("%1/%2/%3").arg(space.name, folder.name, board.name)] = &board;
            }
        }
        for (Board& board : space.RootLists) {
            board.ParentSpace = &space;
            board.ParentFolder = nullptr;
            boardByPathId[QString("%1/%2").arg(space.name, board.name)] = &board;
        }
    }
}

const Board* Spaces::GetBoardByPathId(const QString& pathId) const {
    const auto found = boardByPathId.find(pathId);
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
    for (const QString& tag : tags) tagList += (tagList.size() > 1 ? "," : "") + Quoted(tag);
    tagList += "]";
    return "{\"name\":" + TextOrNull(name) + ",\"description\":" + TextOrNull(description) +
           ",\"markdown_description\":" + TextOrNull(markdown_description) + ",\"tags\":" + tagList +
           ",\"status\":" + TextOrNull(status) + ",\"priority\":" + QByteArray::number(priority) + "}";
}

namespace detail {

void FailReply(const QString& path, const char* expected) {
    throw TrackerReplyError(QString("The tracker's reply has no %1 at %2").arg(expected, path));
}

QJsonValue ParseReply(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        throw TrackerReplyError("The tracker's reply is not JSON: " + error.errorString());
    }
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

void ReadReply(const QJsonValue& value, QString& out, const QString& path) {
    out.clear();
    if (value.isUndefined() || value.isNull()) return;
    if (value.isString()) {
        out = value.toString();
    } else if (value.isDouble()) {
        // Ids are texts, but the tracker may send one as a number.
        const double number = value.toDouble();
        out = number == std::trunc(number) && std::abs(number) < 9e15 ? QString::number(qint64(number))
                                                                      : QString::number(number, 'g', 17);
    } else {
        FailReply(path, "text");
    }
}

static qint64 WholeNumber(const QJsonValue& value, const QString& path) {
    if (value.isUndefined() || value.isNull()) return 0;
    if (value.isString()) {
        bool isNumber = false;
        const qint64 number = value.toString().toLongLong(&isNumber);
        if (!isNumber) FailReply(path, "whole number");
        return number;
    }
    const double number = value.toDouble(0.5);
    if (!value.isDouble() || number != std::trunc(number)) FailReply(path, "whole number");
    return static_cast<qint64>(number);
}

void ReadReply(const QJsonValue& value, int& out, const QString& path) {
    const qint64 number = WholeNumber(value, path);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        FailReply(path, "32-bit number");
    }
    out = static_cast<int>(number);
}

void ReadReply(const QJsonValue& value, qint64& out, const QString& path) {
    out = WholeNumber(value, path);
}

void ReadReply(const QJsonValue& value, bool& out, const QString& path) {
    out = false;
    if (value.isUndefined() || value.isNull()) return;
    if (!value.isBool()) FailReply(path, "true or false");
    out = value.toBool();
}

}  // namespace detail
}  // namespace vellmoor
