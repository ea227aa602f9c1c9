/*
 * Reads a picture's address from JSON, checks its form and raises OnRead for it.
 */
#include "platform/assets/picture_ref.h"

#include "platform/records/json.h"

namespace vellmoor {

void PictureRef::FromJson(const JsonReader& json) {
    *this = json.As<QString>();
    // Empty means no picture, so OnRead is not raised.
    if (isEmpty()) return;
    if (startsWith('@') || !contains('/')) json.Fail("a picture is written \"archive/name\"");
    OnRead(json);
}

}  // namespace vellmoor
