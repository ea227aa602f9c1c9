#include "platform/records/table.h"

namespace vellmoor {
namespace {

constexpr qint64 kTicksPerMillisecond = 10'000;
constexpr qint64 kMillisecondsFromYear1To1970 = 62'135'596'800'000;

}  // namespace

qint64 ToTicks(const QDateTime& time) {
    return time.isValid() ? (time.toMSecsSinceEpoch() + kMillisecondsFromYear1To1970) * kTicksPerMillisecond : 0;
}

QDateTime FromTicks(qint64 ticks) {
    return QDateTime::fromMSecsSinceEpoch(ticks / kTicksPerMillisecond - kMillisecondsFromYear1To1970, Qt::UTC);
}

// Backquotes, because SQLite takes a misspelt name in double quotes for a text and reports nothing.
QString SqlName(const QString& name) {
    return '`' + QString(name).replace('`', "``") + '`';
}

std::vector<int> MatchColumns(const TableSchema& table, const SqlResult& result) {
    std::vector<int> places;
    for (const TableSchema::Column& column : table.columns) {
        const auto match = std::ranges::find_if(
            result.columns, [&](const QString& name) { return name.compare(column.name, Qt::CaseInsensitive) == 0; });
        places.push_back(match == result.columns.end() ? -1 : static_cast<int>(match - result.columns.begin()));
    }
    return places;
}

}  // namespace vellmoor
