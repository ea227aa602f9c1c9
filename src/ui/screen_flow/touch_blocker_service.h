#pragma once

#include <QColor>

#include "platform/async/task.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

class QQuickItem;

namespace vellmoor {

// Owns the overlay that lies above everything, and tells Diagnostics about "touch_keys".
class TouchBlockerService : public ITouchBlockerService {
public:
    TouchBlockerService();

    void BlockTouch(Owner key) override;
    void UnblockTouch(const Owner& key) override;
    void BlockTouch() override;
    void UnblockTouch() override;
    void BlockTouchForSeconds(float seconds) override;

    bool IsBlocked() const override { return !keys_.empty(); }
    void SetColorDebug(bool active) override;
    bool IsColorDebugActive() const override { return isColorDebugActive_; }

private:
    Routine ReactivateTouches(float seconds);
    void SwitchOverlay(bool active);
    void LogKeys(const QString& heading) const;
    QStringList KeyNames() const;

    Ref<QQuickItem> overlay_;
    QColor initialColor_;
    bool isColorDebugActive_ = false;
    Lifetime defaultLockKey_{"the default key"};
    std::vector<Owner> keys_;
    // Keys whose end is being listened for, so that one that blocks again and again is listened for once.
    std::vector<Owner> watched_;
    RoutineHandle reactivateTouchesRoutine_;
};

}  // namespace vellmoor
