#pragma once

#include "platform/records/json.h"

namespace vellmoor {

// Small flags, counters and records under a key, kept in the save and mirrored in memory: every call answers at once.
class IPersistentData : public Service {
public:
    // Empty when the key has no value, or, with an error in the log, one that is no T.
    template <class T>
    std::optional<T> TryGetValue(const QString& valueKey) const {
        std::optional<T> value;
        Read(valueKey, typeid(T), [&](const JsonReader& json) { value = json.As<T>(); });
        return value;
    }

    template <class T>
    T GetValue(const QString& valueKey, T defaultValue = {}) const {
        return TryGetValue<T>(valueKey).value_or(std::move(defaultValue));
    }

    template <class T>
    void SetValue(const QString& valueKey, const T& value) {
        if constexpr (std::is_enum_v<T>) {
            Write(valueKey, static_cast<int>(value));
        } else if constexpr (std::is_convertible_v<T, const char*>) {
            Write(valueKey, QString(value));
        } else {
            Write(valueKey, ToJson(value));
        }
    }

    virtual bool HasValue(const QString& valueKey) const = 0;

private:
    virtual void Read(const QString& valueKey, const std::type_info& type,
                      const std::function<void(const JsonReader&)>& read) const = 0;
    virtual void Write(const QString& valueKey, const QJsonValue& value) = 0;
};

}  // namespace vellmoor
