#pragma once

#include "combat/statuses/status_types.h"
#include "platform/scene/view.h"

namespace vellmoor {

struct ActiveStatus;

// The statuses of one character. The hero's holder is the registered one; an enemy's is reached through its view.
class IStatusHolderGraphics : public View {
public:
    // Creates the status, or stacks the request onto it. `owner` is the hero's or the enemy's view.
    virtual Routine ActivateStatus(StatusActivationSettings settings, View* owner) = 0;
    // Removing and consuming take effect at once, and do nothing for a status that is not active.
    virtual void DeactivateStatus(SpecialStatus status) = 0;
    virtual void ConsumeStatusCharges(SpecialStatus status, int consumption) = 0;
    virtual void RemoveStatusOfAClass(StatusClassification statusClass) = 0;
    virtual void ResetStatus() = 0;

    // A copy, in the order in which the statuses act: that of their arrival, but a newcomer takes the place that was
    // freed last.
    virtual std::vector<Ref<ActiveStatus>> GetActiveStatuses() const = 0;
    // Null when it is not active.
    virtual Ref<ActiveStatus> GetActiveStatus(SpecialStatus statusType) const = 0;
    virtual int GetNumberOfBuffs() const = 0;
    virtual int GetNumberOfDebuffs() const = 0;
};

inline bool IsActive(const IStatusHolderGraphics& holder, SpecialStatus status) {
    return holder.GetActiveStatus(status) != nullptr;
}
// 0 when it is not active.
int ChargesOf(const IStatusHolderGraphics& holder, SpecialStatus status);

}  // namespace vellmoor
