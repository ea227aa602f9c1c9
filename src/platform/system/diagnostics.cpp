/*
 * Keeps one describing function per topic and calls it at each read, so answers are never cached;
 * providing a topic again replaces the earlier entry, and one whose owner is no longer alive reads
 * as null.
 */
#include "platform/system/diagnostics.h"

#include <map>

namespace vellmoor::Diagnostics {
namespace {

std::map<QString, std::pair<Owner, std::function<QJsonValue()>>> providers;

}  // namespace

void Provide(const QString& topic, Owner owner, std::function<QJsonValue()> describe) {
    providers.insert_or_assign(topic, std::pair(std::move(owner), std::move(describe)));
}

QJsonValue Read(const QString& topic) {
    const auto found = providers.find(topic);
    if (found == providers.end()) return {};
    const auto& [owner, describe] = found->second;
    return owner.IsAlive() ? describe() : QJsonValue();
}

QJsonObject ReadAll() {
    QJsonObject all;
    for (const auto& [topic, provider] : providers) all[topic] = Read(topic);
    return all;
}

}  // namespace vellmoor::Diagnostics
