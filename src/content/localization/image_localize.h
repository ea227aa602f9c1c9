#pragma once

#include "platform/assets/picture.h"
#include "platform/scene/view.h"

namespace vellmoor {

// Gives a picture the drawing whose address is the key's text in the current language. The drawing is set at once,
// so the language chosen last always wins. A text that is no address changes nothing.
class ImageLocalize : public View {
    Q_OBJECT
    Q_PROPERTY(QString key MEMBER key_ WRITE SetKey)

public:
    using View::View;

    VIEW_REF(Picture, image)

    void SetKey(const QString& key);

protected:
    void OnCreate() override;

private:
    void Refresh();

    QString key_;
};

}  // namespace vellmoor
