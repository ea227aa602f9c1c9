/*
 * Turns each schema text into a draft-3 valijson schema and tests config texts against it, giving
 * back fault lines instead of throwing when a value is bad. Schemas have to be added before values
 * are checked, since a key without one passes. Validate, Accepts and CheckAhead all go through
 * ProblemsOf, which remembers the last answer for each key, so a repeated check of an unchanged
 * text costs a comparison, not a parse.
 */
#include "content/remote_config/remote_config_validator.h"

#include <valijson/adapters/qtjson_adapter.hpp>
#include <valijson/schema.hpp>
#include <valijson/schema_parser.hpp>
#include <valijson/validator.hpp>

#include "core/logging/i_logger.h"
#include "platform/records/json.h"

namespace vellmoor {
namespace {

using valijson::adapters::QtJsonAdapter;

QJsonValue FixRequiredElements(const QJsonValue& schema);

// With properties {"a": {"type": "integer"}} and required ["a"], the list goes away and a becomes
// {"type": "integer", "required": true}. A `required` that is no list, such as draft 3's own flag,
// stays as it is.
void FixObjectSchemaRequired(QJsonObject& node) {
    QJsonObject properties = node.value("properties").toObject();
    // Children come first: an object child gives up its own list here, which would otherwise look
    // like a second flag below and throw.
    for (QJsonValueRef property : properties) property = FixRequiredElements(property);
    if (node.value("required").isArray()) {
        for (const QJsonValue& element : node.take("required").toArray()) {
            const QString name = element.toString();
            if (!properties.contains(name)) throw Error("the required \"" + name + "\" is no property");
            QJsonObject property = properties.value(name).toObject();
            if (property.contains("required")) throw Error('"' + name + "\" is required twice");
            property["required"] = true;
            properties[name] = property;
        }
    }
    if (!properties.isEmpty()) node["properties"] = properties;
}

void FixArraySchemaRequired(QJsonObject& node) {
    const QJsonValue items = node.value("items");
    if (items.isObject()) node["items"] = FixRequiredElements(items);
    if (!items.isArray()) return;
    QJsonArray fixed;
    for (const QJsonValue& item : items.toArray()) fixed.append(FixRequiredElements(item));
    node["items"] = fixed;
}

// Turns the later drafts' list of required names into draft 3's flag on each property.
QJsonValue FixRequiredElements(const QJsonValue& schema) {
    QJsonObject node = schema.toObject();
    // A schema that is no JSON object reads as an empty node, so it ends here too.
    if (!node.contains("type")) throw Error("a node has no \"type\": " + JsonText(schema));
    if (node.value("type") == "object") FixObjectSchemaRequired(node);
    if (node.value("type") == "array") FixArraySchemaRequired(node);
    return node;
}

QStringList Problems(const QString& key, const QString& text, const valijson::Schema& schema) {
    try {
        // Under the key Energy, the text {"MaxEnergy": 5} is tested as {"Energy": {"MaxEnergy":
        // 5}}. Parsing sits inside the try, so malformed text becomes a problem line of its own.
        const QJsonValue wrapper = QJsonObject{{key, ParseJson(text.toUtf8(), key)}};
        valijson::ValidationResults results;
        if (valijson::Validator().validate(schema, QtJsonAdapter(wrapper), &results)) return {};

        QStringList problems;
        for (const auto& result : results) {
            const std::string place = std::accumulate(result.context.begin(), result.context.end(), std::string());
            problems << QString::fromStdString(place + ": " + result.description);
        }
        return problems.isEmpty() ? QStringList("The value does not fit its schema") : problems;
    } catch (const std::exception& error) {
        return {error.what()};
    }
}

}  // namespace

void RemoteConfigValidator::AddSchema(const QString& key, const QByteArray& text) {
    if (schemas_.contains(key)) throw Error("The remote-config schema " + key + " is given twice");
    const auto schema = std::make_shared<valijson::Schema>();
    try {
        const QJsonValue document = FixRequiredElements(ParseJson(text, key));
        valijson::SchemaParser(valijson::SchemaParser::kDraft3).populateSchema(QtJsonAdapter(document), *schema);
    } catch (const std::exception& error) {
        throw Error("The remote-config schema " + key + " is malformed: " + error.what());
    }
    schemas_[key] = schema;
}

QStringList RemoteConfigValidator::Rejections(const QMap<QString, QString>& values) const {
    QStringList lines;
    for (const auto& [key, schema] : schemas_) {
        // A key that has a schema but no value passes, too.
        if (!values.contains(key)) continue;
        const QStringList problems = ProblemsOf(key, values[key], *schema);
        if (!problems.isEmpty()) lines << "Remote value [" + key + "] rejected:" << problems;
    }
    return lines;
}

bool RemoteConfigValidator::Accepts(const QMap<QString, QString>& values) const {
    return Rejections(values).isEmpty();
}

bool RemoteConfigValidator::Validate(const QMap<QString, QString>& values) const {
    const QStringList lines = Rejections(values);
    if (lines.isEmpty()) return true;
    LogWarning(PackageLogTags::RemoteConfig, "RemoteConfig Rejected with message:" + lines.join('\n'));
    return false;
}

void RemoteConfigValidator::CheckAhead(const QMap<QString, QString>& values) const {
    for (const auto& [key, schema] : schemas_) {
        if (values.contains(key)) ProblemsOf(key, values[key], *schema);
    }
}

// The schema is no part of the cache check: AddSchema never replaces one, so a key and its text
// settle the answer. A new text takes the place of the old: after "5" and then "6", a second look
// at "5" is worked out again.
QStringList RemoteConfigValidator::ProblemsOf(const QString& key, const QString& text,
                                              const valijson::Schema& schema) const {
    const auto checked = checked_.find(key);
    if (checked != checked_.end() && checked->second.first == text) return checked->second.second;
    QStringList problems = Problems(key, text, schema);
    checked_[key] = {text, problems};
    return problems;
}

}  // namespace vellmoor
