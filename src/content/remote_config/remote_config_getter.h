#pragma once

#include <any>

#include "content/remote_config/i_remote_config.h"

namespace vellmoor {

// Reads a tuning record once and keeps it for the rest of the run. A record names its own key:
//
//     struct EnergyRemoteConfig {
//         static constexpr auto kRemoteKey = "Energy";
//         int MaxEnergy = 0;
//         RECORD(EnergyRemoteConfig, MaxEnergy)
//     };
class RemoteConfigGetter {
public:
    // A remote value that is no T is logged and gives way to the built-in one. No value at all gives `T{}`.
    template <class T>
    static const T& GetOrDefault(const QString& key = T::kRemoteKey) {
        const auto read = [&](const QString& text) { return std::any(IRemoteConfig::Deserialize<T>(key, text)); };
        return std::any_cast<const T&>(GetOrRead(key, read));
    }

    // As GetOrDefault, but a remote record that `faultOf` finds unusable (it names the fault) is logged as rejected
    // and gives way to the built-in one.
    template <class T, class FaultOf>
    static T GetUsableOrDefault(const FaultOf& faultOf, const QString& key = T::kRemoteKey) {
        const T& record = GetOrDefault<T>(key);
        const QString fault = faultOf(record);
        if (fault.isEmpty()) return record;
        LogRejected(key, fault);
        return IRemoteConfig::Deserialize<T>(key, DefaultValue(key));
    }

private:
    static void LogRejected(const QString& key, const QString& fault);
    static QString DefaultValue(const QString& key);
    static const std::any& GetOrRead(const QString& key, const std::function<std::any(const QString&)>& read);
};

}  // namespace vellmoor
