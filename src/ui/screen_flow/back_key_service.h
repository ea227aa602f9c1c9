/*
 * Holds the registered actions, newest last, and one time before which every press is ignored,
 * whichever entry set it.
 */
#pragma once

#include "ui/screen_flow/i_back_key_service.h"

namespace vellmoor {

class BackKeyService : public IBackKeyService {
public:
    void RegisterEvent(Owner key, std::function<void()> action, float delay) override;
    void UnregisterEvent(const Owner& key) override;
    void ExecuteBackKey() override;
    QStringList DescribeActions() const override;

private:
    struct BackKeyEntry {
        // Once this owner ends, the entry never runs, even if nobody unregisters it.
        Owner key;
        std::function<void()> BackKeyAction;
        float Delay;
    };

    void DropEnded();

    std::vector<BackKeyEntry> registeredActions_;
    // In real time.
    double offUntil_ = 0;
};

}  // namespace vellmoor
