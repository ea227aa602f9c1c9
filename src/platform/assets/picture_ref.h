#pragma once

#include <QString>

#include "platform/async/event.h"

namespace vellmoor {

class JsonReader;

// A content field that holds the address, "archive/name", of a picture, figure or backdrop; empty for none. Nothing is
// loaded until it is shown, so it may name a downloadable archive. The content check makes sure that it exists.
struct PictureRef : QString {
    using QString::QString;
    PictureRef(const QString& address) : QString(address) {}

    void FromJson(const JsonReader& json);

    // Raised with the place of every address that is read.
    static inline Event<const JsonReader&> OnRead;
};

}  // namespace vellmoor
