/*
 * Signals only real changes and leaves clamping to the getters: SetProgress(15, 12) captions
 * "15/12", while Value() returns 12.
 */
#include "ui/kit/bar.h"

namespace vellmoor {

void Bar::SetCaption(const QString& text) {
    if (captionLabel) captionLabel->SetText(text);
}

void Bar::SetProgress(int value, int maximum) {
    SetMaximum(static_cast<float>(maximum));
    SetValue(static_cast<float>(value));
    SetCaption(Format("{0}/{1}", value, maximum));
}

void Bar::Set(float& field, float value) {
    if (std::exchange(field, value) != value) Q_EMIT changed();
}

REGISTER_QML_TYPES(Bar);

}  // namespace vellmoor
