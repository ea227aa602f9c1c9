/*
 * Static initialisers queue registrations here before main(), and RegisterAll() runs each once; a
 * function-local queue exists whichever source file is initialised first.
 */
#include "platform/scene/qml_types.h"

#include <cstring>

namespace vellmoor {

std::vector<void (*)()>& QmlTypes::Pending() {
    static std::vector<void (*)()> registrations;
    return registrations;
}

void QmlTypes::RegisterAll() {
    for (const auto registration : std::exchange(Pending(), {})) registration();
}

const char* QmlTypes::NameOf(const QMetaObject& type) {
    const char* lastColon = std::strrchr(type.className(), ':');
    return lastColon ? lastColon + 1 : type.className();
}

}  // namespace vellmoor
