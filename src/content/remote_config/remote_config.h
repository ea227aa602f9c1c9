#pragma once

#include "content/remote_config/i_remote_config.h"
#include "content/remote_config/remote_config_validator.h"
#include "platform/async/task.h"

namespace vellmoor {

class RemoteConfigSdk;

// A whole run is answered from one set of values: the server's if every one of them passed its schema when the fetch
// ended or timed out, else the built-in ones.
class RemoteConfig : public IRemoteConfig {
public:
    static constexpr auto kDefaultsArchive = "remote-config/defaults";
    static constexpr auto kSchemasArchive = "remote-config/schemas";

    // Completes once the values are settled.
    static Task<Ref<RemoteConfig>> Create();

    // Completes when the fetch has started. Fails on a malformed built-in document.
    Task<> Initialize();
    Task<> Initialized() const { return initialized_.AsTask(); }

    // A read before `Initialized` has completed is an error, and locks the run to the built-in values.
    using IRemoteConfig::GetValue;
    QString GetValue(const QString& key) override;
    QString GetDefaultValue(const QString& key) override;
    QString GetRemoteValue(const QString& key);

private:
    void LoadBuiltInDocuments();
    Routine PerformTimeout();
    Routine CheckDefaultsAhead();
    Task<> Fetch();
    void DispatchFetchComplete(bool timeout);
    void KeepForTheNextStart(bool accepted);
    void LogExperiments() const;
    void ValidateInitialization();

    TaskSource<> initialized_;
    Ref<RemoteConfigSdk> cloud_;
    RemoteConfigValidator validator_;
    QMap<QString, QString> defaultValues_;
    QMap<QString, QString> checkedValues_;
    bool remoteIsValid_ = false;
    bool lockedInDefault_ = false;
};

}  // namespace vellmoor
