/*
 * Keeps a list of keys that hold touches blocked, and shows the overlay while that list is not
 * empty. An owner key leaves the list through UnblockTouch, called either directly or by the
 * callback that runs when the owner ends. The overloads without a key share one default key, which
 * a timed block also takes until its routine or a later call ends it.
 */
#include "ui/screen_flow/touch_blocker_service.h"

#include <QJsonArray>

#include "core/logging/i_logger.h"
#include "core/logging/verbose_log.h"
#include "platform/scene/stage.h"
#include "platform/scene/view.h"
#include "platform/system/diagnostics.h"
#include "ui/screen_flow/sorting.h"

namespace vellmoor {

TouchBlockerService::TouchBlockerService()
    : overlay_(Instantiate("TouchBlocker", Stage::Root())), initialColor_(overlay_->property("color").value<QColor>()) {
    overlay_->setZ(ScreenSorting::kTouchBlocker);
    Diagnostics::Provide("touch_keys", this, [this] { return QJsonArray::fromStringList(KeyNames()); });
}

void TouchBlockerService::BlockTouch(Owner key) {
    if (!key.IsAlive()) return;
    // Read before the key is added, so that the overlay is switched on only when the first key
    // arrives.
    const bool wasBlocked = IsBlocked();
    // A key is held once however often it blocks, so two blocks and one unblock leave it released.
    if (!std::ranges::count(keys_, key)) keys_.push_back(key);
    LogKeys("Blocking: Adding Lock");
    if (!wasBlocked) SwitchOverlay(true);

    // A released key stays in watched_ until its owner ends, so blocking again adds no second
    // callback.
    if (std::ranges::count(watched_, key)) return;
    watched_.push_back(key);
    key.OnEnd([this, alive = weak_from_this(), key] {
        // The owner may outlive this service, so the check comes before any member is touched.
        if (alive.expired()) return;
        std::erase(watched_, key);
        if (std::ranges::count(keys_, key)) UnblockTouch(key);
    });
}

void TouchBlockerService::UnblockTouch(const Owner& key) {
    std::erase(keys_, key);
    LogKeys("Unblocking: Removing Lock");
    if (!IsBlocked()) SwitchOverlay(false);
}

// Only the default key's own calls end a timed block. If any key did, a popup that animates meanwhile would leave the
// default key held with nobody to release it.
void TouchBlockerService::BlockTouch() {
    // A timer still pending would release the default key in the middle of this newer block.
    reactivateTouchesRoutine_.Stop();
    BlockTouch(defaultLockKey_);
}

void TouchBlockerService::UnblockTouch() {
    reactivateTouchesRoutine_.Stop();
    UnblockTouch(defaultLockKey_);
}

void TouchBlockerService::BlockTouchForSeconds(float seconds) {
    // Stops the earlier timer as well: 5 seconds asked for 1 second into a 3 second block end at
    // 6, not at 3.
    BlockTouch();
    reactivateTouchesRoutine_ = ReactivateTouches(seconds).Start();
}

Routine TouchBlockerService::ReactivateTouches(float seconds) {
    co_await Seconds(seconds);
    ProductionEnvironmentLogger(LoggerTags::TouchBlock, "Touch Block unblocked by time");
    // Uses the keyed overload, because the one without a key would stop the very routine that is
    // running here.
    UnblockTouch(defaultLockKey_);
}

void TouchBlockerService::SetColorDebug(bool active) {
    isColorDebugActive_ = active;
    overlay_->setProperty("color", active ? QColor::fromRgbF(0.8f, 0.1f, 0.1f, 0.4f) : initialColor_);
    LogInfo(LoggerTags::TouchBlock,
            active ? "Color debug: <color=#00FF00>On</color>" : "Color debug: <color=#FFEB04>Off</color>");
}

void TouchBlockerService::SwitchOverlay(bool active) {
    ProductionEnvironmentLogger(LoggerTags::TouchBlock, QString("Touch Block Is: ") + (active ? "True" : "False"));
    VerboseLog::TryLog(VerboseLoggingGroup::TouchBlocking, LoggerTags::TouchBlock,
                       active ? "<color=#FF0000>Blocking touch</color>" : "<color=#00FF00>Freeing touch</color>");
    overlay_->setVisible(active);
}

void TouchBlockerService::LogKeys(const QString& heading) const {
    if (!VerboseLog::CanLog(VerboseLoggingGroup::TouchBlocking)) return;
    QString text = heading + QString("\nObject Lock with %1 active keys\n").arg(keys_.size());
    for (const QString& name : KeyNames()) text += "> " + name + '\n';
    VerboseLog::TryLog(VerboseLoggingGroup::TouchBlocking, LoggerTags::TouchBlock, text);
}

QStringList TouchBlockerService::KeyNames() const {
    QStringList names;
    for (const Owner& key : keys_) names << key.Name();
    return names;
}

}  // namespace vellmoor
