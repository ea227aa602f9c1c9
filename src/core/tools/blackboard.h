#pragma once

#include <any>
#include <map>

#include "core/logging/i_logger.h"

namespace vellmoor {

// Values of mixed types by key, read back with a type check. Keys are texts or named enumerations.
template <class Key = QString>
class Blackboard {
public:
    template <class V>
    void Add(const Key& key, V value) {
        dict_[key] = std::move(value);
    }

    // Empty when the key is absent or holds another type.
    template <class V>
    std::optional<V> TryGet(const Key& key) const {
        const auto entry = dict_.find(key);
        if (entry == dict_.end()) {
            LogNotFound("No value found for key %1 in Blackboard", key);
        } else if (const V* value = std::any_cast<V>(&entry->second)) {
            return *value;
        } else {
            LogNotFound("Value added to key %1 is of another type!", key);
        }
        return std::nullopt;
    }

    void Remove(const Key& key) { dict_.erase(key); }
    int Count() const { return static_cast<int>(dict_.size()); }
    bool HasKey(const Key& key) const { return dict_.contains(key); }
    void SetShouldLogNotFoundMessages(bool shouldLog) { shouldLogNotFoundMessages_ = shouldLog; }

private:
    void LogNotFound(const char* message, const Key& key) const {
        if (!shouldLogNotFoundMessages_) return;
        if constexpr (NamedEnum<Key>) {
            LogWarning(LoggerTags::GenericLibrary, QString(message).arg(EnumName(key)));
        } else {
            LogWarning(LoggerTags::GenericLibrary, QString(message).arg(key));
        }
    }

    std::map<Key, std::any> dict_;
    bool shouldLogNotFoundMessages_ = false;
};

}  // namespace vellmoor
