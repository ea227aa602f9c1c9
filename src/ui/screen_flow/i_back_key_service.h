#pragma once

#include <QStringList>

#include "platform/async/lifetime.h"

namespace vellmoor {

// The stack of back-key actions. Views reach it through IScreenFlowController.
class IBackKeyService : public Service {
public:
    // After the action has run, the key is off for `delay` seconds of real time. The entry goes when `key` ends.
    virtual void RegisterEvent(Owner key, std::function<void()> action, float delay) = 0;
    // Removes the key's oldest entry.
    virtual void UnregisterEvent(const Owner& key) = 0;
    // Runs the newest action.
    virtual void ExecuteBackKey() = 0;
    // Whose actions are registered, oldest first.
    virtual QStringList DescribeActions() const = 0;
};

}  // namespace vellmoor
