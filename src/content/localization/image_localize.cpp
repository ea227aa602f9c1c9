/*
 * Looks the key up again whenever the text source or the key changes, and hands the address to the
 * picture.
 */
#include "content/localization/image_localize.h"

#include "platform/assets/archive.h"
#include "platform/text/label.h"

namespace vellmoor {

void ImageLocalize::SetKey(const QString& key) {
    key_ = key;
    // Until the component is complete the key is only stored; OnCreate does the first refresh.
    if (isComponentComplete()) Refresh();
}

void ImageLocalize::OnCreate() {
    TextSource::OnChange.Subscribe(this, &ImageLocalize::Refresh);
    Refresh();
}

void ImageLocalize::Refresh() {
    if (key_.isEmpty() || !TextSource::Lookup) return;
    if (const QString address = TextSource::Lookup(key_); Archives::Exists(address)) image->SetSource(address);
}

REGISTER_QML_TYPES(ImageLocalize);

}  // namespace vellmoor
