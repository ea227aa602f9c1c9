#pragma once

#include "platform/records/json.h"

namespace vellmoor {

// Tuning values as JSON texts, one for each key: the server's when they passed their schemas, else the built-in ones.
class IRemoteConfig : public Service {
public:
    // Both give the empty text, and log an error, for a key that has no value.
    virtual QString GetValue(const QString& key) = 0;
    virtual QString GetDefaultValue(const QString& key) = 0;

    // Reads anew at each call and throws when the text is no T. Most callers want RemoteConfigGetter.
    template <class T>
    T GetValue(const QString& key) {
        return Deserialize<T>(key, GetValue(key));
    }

    template <class T>
    static T Deserialize(const QString& key, const QString& text) {
        return text.isEmpty() ? T{} : FromJsonText<T>(text, {.name = key});
    }
};

}  // namespace vellmoor
