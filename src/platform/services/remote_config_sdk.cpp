/*
 * Fetches a JSON document of configuration values and lays it over the defaults. Fetch fills
 * fetched_, Activate copies that to activated_, and AllValues combines activated_ with defaults_,
 * so a fetch alone changes nothing that AllValues returns. KeepActivated writes the activated map
 * to the preferences as one JSON text, from which the constructor restores it at the next start.
 */
#include "platform/services/remote_config_sdk.h"

#include "platform/records/json.h"
#include "platform/services/http.h"
#include "platform/services/outside_services.h"
#include "platform/services/preferences.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"

namespace vellmoor {
namespace {

constexpr auto kDocument = "remote-config.json";
constexpr auto kActivatedKey = "remote_config_activated";
// The shipped defaults are some 25 kB.
constexpr qint64 kMaxDocumentBytes = 1024 * 1024;

}  // namespace

RemoteConfigSdk::Values RemoteConfigSdk::ParseDocument(const QByteArray& document, const QString& name) {
    const QJsonValue json = ParseJson(document, name);
    if (!json.isObject()) throw JsonError(name + ": expected a JSON object");
    Values values;
    for (const QString& key : json.toObject().keys()) {
        values[key] = json[key].isString() ? json[key].toString() : JsonText(json[key]);
    }
    return values;
}

QString RemoteConfigSdk::LocalDocumentPath() {
    return Application::DataFolder() + '/' + kDocument;
}

RemoteConfigSdk::RemoteConfigSdk() {
    try {
        activated_ = ParseDocument(Preferences::GetString(kActivatedKey, "{}").toUtf8(), kActivatedKey);
    } catch (const JsonError&) {
        // A stored text that does not parse is dropped, and this run begins with no activated
        // values.
        Preferences::DeleteKey(kActivatedKey);
    }
}

Task<QString> RemoteConfigSdk::Fetch() {
    try {
        co_await OutsideServices::Reach(OutsideService::RemoteConfig);
    } catch (const OutsideServiceError& error) {
        co_return error.what();
    }

    // Cleared only once the service has answered: a refusal above keeps the last result, while a
    // fetch that ends below without a document leaves the map empty.
    fetched_.clear();
    QUrl url = Settings::Url("hosts/remote_config", kDocument);
    if (url.isEmpty()) {
        // Neither a host nor a local file is a success without values, not an error.
        if (!QFile::exists(LocalDocumentPath())) co_return QString();
        url = QUrl::fromLocalFile(LocalDocumentPath());
    }
    const HttpResponse response = co_await Http::Send({.url = url, .maxBytes = kMaxDocumentBytes});
    if (!response.IsSuccess()) co_return QString("status %1 %2").arg(response.status).arg(response.error);
    fetched_ = ParseDocument(response.body, kDocument);
    co_return QString();
}

void RemoteConfigSdk::Activate() {
    activated_ = fetched_;
}

void RemoteConfigSdk::KeepActivated() {
    QJsonObject document;
    for (const auto& [key, text] : activated_.asKeyValueRange()) document[key] = text;
    const QString text = JsonText(document);
    if (Preferences::GetString(kActivatedKey) != text) Preferences::SetString(kActivatedKey, text);
}

void RemoteConfigSdk::ForgetActivated() {
    Preferences::DeleteKey(kActivatedKey);
}

RemoteConfigSdk::Values RemoteConfigSdk::AllValues() const {
    Values values = defaults_;
    // insert replaces the keys that both maps have, so the activated value wins.
    values.insert(activated_);
    return values;
}

}  // namespace vellmoor
