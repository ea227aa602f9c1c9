/*
 * Reads back the report that the analytics service writes, so that tests can compare what was
 * sent. Each call reads the report again and keeps no copy, so sendings made between two calls
 * show up in the second.
 */
#include "support/sent_events.h"

#include "platform/services/cloud_sdk.h"
#include "platform/services/report_file.h"

namespace vellmoor {
namespace {

std::vector<QJsonObject> Entries(const QString& kind, const QString& name) {
    std::vector<QJsonObject> entries = ReportFile::Read(CloudAnalyticsSdk::kReport, kind);
    // Keeps the order of the report, which is why the last entry is the latest one.
    std::erase_if(entries, [&](const QJsonObject& entry) { return entry["name"] != name; });
    return entries;
}

}  // namespace

QStringList SentEvents(const QString& name) {
    QStringList sendings;
    for (const QJsonObject& event : Entries("event", name)) {
        QStringList parameters;
        for (const QJsonValue pair : event["parameters"].toArray()) {
            // Each parameter is a pair of name and value. Going through a variant turns numbers
            // into text too: ["turn", 3] becomes "turn=3", where toString alone would give an
            // empty text.
            parameters << pair[0].toString() + '=' + pair[1].toVariant().toString();
        }
        sendings << parameters.join(", ");
    }
    return sendings;
}

QVariantMap LastSent(const QString& name) {
    const std::vector<QJsonObject> events = Entries("event", name);
    if (events.empty()) throw Error(name + " was not sent, only: " + SentEventNames().join(", "));
    QVariantMap parameters;
    for (const QJsonValue pair : events.back()["parameters"].toArray()) {
        // A name that occurs twice in one sending keeps its later value.
        parameters[pair[0].toString()] = pair[1].toVariant();
    }
    return parameters;
}

QStringList SentEventNames() {
    QStringList names;
    for (const QJsonObject& event : ReportFile::Read(CloudAnalyticsSdk::kReport, "event")) {
        names << event["name"].toString();
    }
    return names;
}

QString SentUserProperty(const QString& name) {
    const std::vector<QJsonObject> values = Entries("property", name);
    return values.empty() ? QString() : values.back()["value"].toString();
}

}  // namespace vellmoor
