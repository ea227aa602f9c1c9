#pragma once

#include <QString>

namespace vellmoor {

// Has the local remote-configuration service answer a key with this text. Call it before the game starts.
void SetRemoteValue(const QString& key, const QString& text);

}  // namespace vellmoor
