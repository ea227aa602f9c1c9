#pragma once

#include <QJsonObject>
#include <QMap>
#include <map>
#include <memory>

namespace valijson {
class Schema;
}

namespace vellmoor {

// Checks values against draft-3 JSON schemas. A key's schema describes the object {"<key>": value}.
class RemoteConfigValidator {
public:
    // Throws when the schema is malformed, or the key has one already.
    void AddSchema(const QString& key, const QByteArray& text);

    // Logs one warning that lists every rejected key. Keys without a schema pass.
    bool Validate(const QMap<QString, QString>& values) const;
    // The same check, silently.
    bool Accepts(const QMap<QString, QString>& values) const;
    // Checks the values ahead, silently, so that a later Validate of the same texts takes their answers.
    void CheckAhead(const QMap<QString, QString>& values) const;

private:
    QStringList Rejections(const QMap<QString, QString>& values) const;
    QStringList ProblemsOf(const QString& key, const QString& text, const valijson::Schema& schema) const;

    std::map<QString, std::shared_ptr<valijson::Schema>> schemas_;
    // The last text checked under each key, and what was wrong with it.
    mutable std::map<QString, std::pair<QString, QStringList>> checked_;
};

}  // namespace vellmoor
