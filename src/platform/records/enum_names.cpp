/*
 * Builds the name table of an enumeration from the source text of its enumerators, then looks
 * entries up by scanning them in declaration order.
 */
#include "platform/records/enum_names.h"

#include <QStringList>

#include "platform/system/error.h"

namespace vellmoor {

EnumTable::EnumTable(const char* type, const char* enumerators) : typeName(type) {
    int value = -1;
    for (const QString& enumerator : QString(enumerators).remove(' ').split(',', Qt::SkipEmptyParts)) {
        bool isInteger = true;
        // Counts as the compiler does: "None,Red=5,Blue" gives 0, 5 and 6. Base 0 also accepts
        // hexadecimal such as 0x10.
        value = enumerator.contains('=') ? enumerator.section('=', 1).toInt(&isInteger, 0) : value + 1;
        if (!isInteger) throw Error(QString("%1::%2 is not given a plain integer").arg(typeName, enumerator));
        entries.emplace_back(enumerator.section('=', 0, 0), value);
    }
}

QString EnumTable::NameOf(int value) const {
    // When two names share a value, the one declared first is given.
    const auto entry = std::ranges::find(entries, value, &std::pair<QString, int>::second);
    return entry == entries.end() ? QString::number(value) : entry->first;
}

std::optional<int> EnumTable::ValueOf(const QString& name, Qt::CaseSensitivity sensitivity) const {
    for (const auto& [entryName, value] : entries) {
        if (entryName.compare(name, sensitivity) == 0) return value;
    }
    return std::nullopt;
}

}  // namespace vellmoor
