#pragma once

#include <QJsonObject>
#include <functional>

#include "platform/async/lifetime.h"

// What parts of the game say about their state (the current screen, the touch keys held) when a tool asks.
namespace vellmoor::Diagnostics {

void Provide(const QString& topic, Owner owner, std::function<QJsonValue()> describe);
// Null for a topic that nobody provides.
QJsonValue Read(const QString& topic);
QJsonObject ReadAll();

}  // namespace vellmoor::Diagnostics
