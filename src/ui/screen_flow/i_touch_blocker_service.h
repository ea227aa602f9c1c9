#pragma once

#include "core/game_services.h"

namespace vellmoor {

// Stops all touches while at least one key is held. Keys are a set, and a key that ends is released.
// The back key is not affected.
class ITouchBlockerService : public Service {
public:
    virtual void BlockTouch(Owner key) = 0;
    virtual void UnblockTouch(const Owner& key) = 0;

    // The default key never ends: one screen may take it and the next release it.
    virtual void BlockTouch() = 0;
    virtual void UnblockTouch() = 0;
    // Holds the default key for that much game time, unless it is taken or released meanwhile.
    virtual void BlockTouchForSeconds(float seconds) = 0;

    virtual bool IsBlocked() const = 0;
    // Tints the screen while touch is blocked, for testers.
    virtual void SetColorDebug(bool active) = 0;
    virtual bool IsColorDebugActive() const = 0;
};

// Blocks touch until the end of its scope, however that is left. `name` shows in the log and in stall reports.
class TouchBlockedScope {
public:
    explicit TouchBlockedScope(QString name = "TouchBlockedScope") : key_(std::move(name)) {
        Get<ITouchBlockerService>()->BlockTouch(key_);
    }
    TouchBlockedScope(const TouchBlockedScope&) = delete;

    // Releases the block early.
    void Dispose() { key_.End(); }

private:
    Lifetime key_;
};

// The same under the default key, which is released at the end whoever took it first.
class DefaultTouchBlockedScope {
public:
    DefaultTouchBlockedScope() { blocker_->BlockTouch(); }
    DefaultTouchBlockedScope(const DefaultTouchBlockedScope&) = delete;
    ~DefaultTouchBlockedScope() { blocker_->UnblockTouch(); }

private:
    Ref<ITouchBlockerService> blocker_ = Get<ITouchBlockerService>();
};

}  // namespace vellmoor
