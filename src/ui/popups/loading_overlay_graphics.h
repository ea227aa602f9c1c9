#pragma once

#include "platform/text/label.h"

namespace vellmoor {

// Covers the screen and locks the back key while the game waits for something. There is at most one.
class LoadingOverlayGraphics : public View {
    Q_OBJECT

public:
    static Task<> Open(QString description);
    // Removes the overlay wherever it lies among the popups.
    static Task<> Close();

    VIEW_REF(Label, loadingFeedback)

private:
    Routine ShowFeedback(QString description);
    void OnDestroy() override;
};

}  // namespace vellmoor
