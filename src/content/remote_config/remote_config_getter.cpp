/*
 * Keeps the process-wide cache behind the header's templates. It is keyed by name alone, so a key
 * must be read as one T throughout: another T would make the any_cast in GetOrDefault throw.
 */
#include "content/remote_config/remote_config_getter.h"

#include "core/logging/i_logger.h"

namespace vellmoor {

void RemoteConfigGetter::LogRejected(const QString& key, const QString& fault) {
    LogError(PackageLogTags::RemoteConfig, "Remote value [" + key + "] rejected: " + fault);
}

QString RemoteConfigGetter::DefaultValue(const QString& key) {
    return Get<IRemoteConfig>()->GetDefaultValue(key);
}

const std::any& RemoteConfigGetter::GetOrRead(const QString& key, const std::function<std::any(const QString&)>& read) {
    static std::map<QString, std::any> cachedRemoteConfigs;
    if (const auto cached = cachedRemoteConfigs.find(key); cached != cachedRemoteConfigs.end()) return cached->second;

    const Ref<IRemoteConfig> config = Get<IRemoteConfig>();
    std::any record;
    try {
        record = read(config->GetValue(key));
    } catch (const Error&) {
        LogException(PackageLogTags::RemoteConfig);
        // A failure here leaves the function with nothing cached, so the next call reads the key
        // anew.
        record = read(config->GetDefaultValue(key));
    }
    return cachedRemoteConfigs[key] = std::move(record);
}

}  // namespace vellmoor
