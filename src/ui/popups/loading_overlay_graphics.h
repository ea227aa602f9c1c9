#pragma once

#include "platform/text/label.h"

namespace vellmoor {

// Covers the screen and locks the back key while the game waits for something. There is at most one.
class LoadingOverlayGraphics : public View {
    Q_OBJECT

public:
    static Task<> Open(QString description);
    // Only while the overlay is the top popup: one opened over it is closed first.
    static Task<> Close();

    VIEW_REF(Label, loadingFeedback)

private:
    Routine ShowFeedback(QString description);
    void OnDestroy() override;
};

}  // namespace vellmoor
