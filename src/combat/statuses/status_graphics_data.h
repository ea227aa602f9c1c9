#pragma once

#include <limits>

#include "combat/statuses/status_types.h"
#include "platform/async/event.h"

namespace vellmoor {

// Nothing caps charges, so whoever adds or multiplies them computes in 64 bits and stops at the limits of an int.
constexpr int SaturatedInt(qint64 value) {
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
int SaturatedCeil(double value);

// The live numbers of one active status.
class StatusGraphicsData {
public:
    StatusGraphicsData() = default;
    StatusGraphicsData(const StatusActivationSettings& settings, StatusClassification statusClass, bool isStackable,
                       bool isInfinite);

    int Charges() const { return charges_; }
    // Times the charges under MultiplyByCharges.
    int EffectValue() const;

    // At 0 or below a status that is not infinite ends.
    void SetCharges(int effectCharges);
    void ConsumeCharges(int consumeAmount);
    // These merge by the stack method. Without leave to stack, a number that is 1 or more stays as it is.
    void UpdateCharges(int effectCharges, bool stackCharges);
    void UpdateEffectValue(int effectValue, bool stackValue);

    Event<> OnChargesChange;
    Event<SpecialStatus> OnFullyConsumed;

    StatusClassification StatusClass = StatusClassification::Buff;
    bool IsStackable = false;
    bool IsInfinite = false;
    // While false, the next consuming tick only sets it.
    bool ConsumeOnTick = false;
    bool IsChargingStatus = false;
    SpecialStatus StatusType = SpecialStatus::None;
    StatusOwner Owner = StatusOwner::Player;
    StatusStackMethod StackMethod = StatusStackMethod::Additive;
    StatusEffectValueMethod EffectValueMethod = StatusEffectValueMethod::EffectValue;

private:
    std::optional<int> Merged(int current, int requested, bool stack) const;

    int charges_ = 0;
    int effectValue_ = 0;
};

}  // namespace vellmoor
