#pragma once

#include <QStringList>
#include <QVariantMap>

// What has really reached the analytics service, oldest first, earlier launches on this data folder included.
namespace vellmoor {

// Each sending of the event with its parameters in order: "run_id=012, battle_id=03".
QStringList SentEvents(const QString& name);
// The parameters of its latest sending, as texts and numbers. Throws when it was never sent.
QVariantMap LastSent(const QString& name);
QStringList SentEventNames();

// The latest value; null when the property was never set.
QString SentUserProperty(const QString& name);

}  // namespace vellmoor
