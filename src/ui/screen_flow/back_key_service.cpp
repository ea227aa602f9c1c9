/*
 * Keeps back-key actions in a vector used as a stack: a press runs the last entry, while
 * unregistering takes out the key's first. Entries whose key has ended are dropped on the next
 * registration or press.
 */
#include "ui/screen_flow/back_key_service.h"

#include "platform/async/time.h"

namespace vellmoor {

void BackKeyService::RegisterEvent(Owner key, std::function<void()> action, float delay) {
    DropEnded();
    registeredActions_.push_back({std::move(key), std::move(action), delay});
}

void BackKeyService::UnregisterEvent(const Owner& key) {
    const auto oldest = std::ranges::find(registeredActions_, key, &BackKeyEntry::key);
    if (oldest != registeredActions_.end()) registeredActions_.erase(oldest);
}

void BackKeyService::ExecuteBackKey() {
    DropEnded();
    if (Time::RealNow() < offUntil_ || registeredActions_.empty()) return;
    // A copy, since the action may unregister itself.
    const BackKeyEntry newest = registeredActions_.back();
    // Set before the action runs, so the delay counts from the press: with 0.5, a press at 10.0
    // shuts out one at 10.3.
    offUntil_ = Time::RealNow() + newest.Delay;
    newest.BackKeyAction();
}

QStringList BackKeyService::DescribeActions() const {
    QStringList names;
    for (const BackKeyEntry& entry : registeredActions_) {
        // Being const, this skips ended entries instead of dropping them.
        if (entry.key.IsAlive()) names << entry.key.Name();
    }
    return names;
}

void BackKeyService::DropEnded() {
    std::erase_if(registeredActions_, [](const BackKeyEntry& entry) { return !entry.key.IsAlive(); });
}

}  // namespace vellmoor
