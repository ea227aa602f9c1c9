/*
 * Pairs keys with finding tags in an authored list whose order is the priority.
 */
#pragma once

#include "platform/assets/asset.h"

namespace vellmoor {

// The finding tag of each key, in order of priority.
template <class T>
struct FindingTagMap : Asset {
    struct MapEntry {
        T Key{};
        QString FindingTag;
        RECORD(MapEntry, Key, FindingTag)
    };

    std::vector<MapEntry> mapEntries;
    RECORD(FindingTagMap, mapEntries)

    std::vector<T> GetPriorityOrderedKeys() const {
        std::vector<T> keys;
        for (const MapEntry& entry : mapEntries) keys.push_back(entry.Key);
        return keys;
    }

    std::optional<QString> TryGetFindingTag(T key) const {
        // The search runs from the front, so the first entry wins when a key is listed twice. An
        // absent key gives an empty optional, not an empty text.
        const auto entry = std::ranges::find(mapEntries, key, &MapEntry::Key);
        return entry == mapEntries.end() ? std::nullopt : std::optional(entry->FindingTag);
    }
};

}  // namespace vellmoor
