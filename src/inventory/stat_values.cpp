/*
 * Sums stat increments by attribute and keeps, beside each sum, the list of contributions that
 * explains it. Reading an attribute that was never incremented gives 0 or an empty stack and adds
 * nothing to the maps.
 */
#include "inventory/stat_values.h"

#include <QStringList>

namespace vellmoor {

QString IntInfoStackEntry::GetDescriptiveInfo() const {
    return OriginInfo + ": " + QString::number(Value);
}

void StatisticInfoStack::MergeStack(const StatisticInfoStack& other) {
    // Runs over a copy because AddInfo grows the vector: a stack of two merged with itself gives
    // four entries, where looping over the original would use invalid iterators.
    for (const IntInfoStackEntry& entry : std::vector(other.infoEntries_)) AddInfo(entry);
}

// One line a contribution, each ended by a line break.
QString StatisticInfoStack::ToString() const {
    if (infoEntries_.empty()) return "Empty Stack";
    QString text;
    for (const IntInfoStackEntry& entry : infoEntries_) text += entry.GetDescriptiveInfo() + '\n';
    return text;
}

// The sum grows with or without an explanation, and info's own value is not compared with it, so
// the entries need not add up to the sum.
void StatValuesPerAttribute::Increment(AttributeType attribute, int value, std::optional<IntInfoStackEntry> info) {
    if (info) statInfoStacks_[attribute].AddInfo(*std::move(info));
    statValues_[attribute] += value;
}

int StatValuesPerAttribute::GetStatValue(AttributeType attribute) const {
    return statValues_.contains(attribute) ? statValues_.at(attribute) : 0;
}

StatisticInfoStack StatValuesPerAttribute::GetStatisticInfoStack(AttributeType attribute) const {
    return statInfoStacks_.contains(attribute) ? statInfoStacks_.at(attribute) : StatisticInfoStack();
}

QString StatValuesPerAttribute::ToString() const {
    QStringList lines;
    for (const auto& [attribute, value] : statValues_) lines << EnumName(attribute) + ": " + QString::number(value);
    return lines.join('\n');
}

}  // namespace vellmoor
