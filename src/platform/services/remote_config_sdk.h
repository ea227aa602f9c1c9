#pragma once

#include <QMap>

#include "platform/async/task.h"

namespace vellmoor {

// The remote-configuration service: one JSON document of keys and values, from a folder or an HTTP server.
// Activated values stay in force from one start to the next once the game keeps them.
class RemoteConfigSdk : public Shared {
public:
    // Key to text: a JSON string as its characters, any other value as JSON.
    using Values = QMap<QString, QString>;

    // Throws when the document is no JSON object.
    static Values ParseDocument(const QByteArray& document, const QString& name);
    // Where the document is looked for while no host is set.
    static QString LocalDocumentPath();

    RemoteConfigSdk();

    void SetDefaults(Values defaults) { defaults_ = std::move(defaults); }
    // Gives the reason when no document could be had, else the empty text. Fails on a malformed document.
    Task<QString> Fetch();
    void Activate();
    // Stores the activated values for the next start, or drops what was stored.
    void KeepActivated();
    void ForgetActivated();

    // The activated values, and the defaults for keys that have none.
    Values AllValues() const;

private:
    Values defaults_;
    Values activated_;
    Values fetched_;
};

}  // namespace vellmoor
