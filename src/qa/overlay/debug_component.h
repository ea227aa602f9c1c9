#pragma once

#include <QPointer>

#include "platform/scene/view.h"

namespace vellmoor {

// A debug-only object: content that puts one inside an item has that item destroyed the moment it is created, so it
// never survives into a running game.
//
// The testers' own items (the overlay's button, the testers' menu, the log console) must exist, and are instead kept
// out of screenshots: they are marked here, and whoever captures the screen hides the marked items for the capture.
class DebugComponent : public View {
    Q_OBJECT

public:
    // Marks an item to be hidden while the screen is captured; it is forgotten when it is destroyed.
    static void MarkForCapture(QQuickItem* item);
    // Hides every marked item that is visible now and gives them, for ShowAfterCapture.
    static std::vector<QPointer<QQuickItem>> HideForCapture();
    // Shows again the items that HideForCapture hid, those that are still there.
    static void ShowAfterCapture(const std::vector<QPointer<QQuickItem>>& hidden);

private:
    void OnCreate() override;
};

}  // namespace vellmoor
