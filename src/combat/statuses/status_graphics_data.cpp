/*
 * Holds the arithmetic of a status: how charges and effect value are set, merged, consumed and
 * read. Every change of charges after construction passes through SetCharges, which is what raises
 * the events that update the icon and end the status. Changes of the effect value raise none.
 */
#include "combat/statuses/status_graphics_data.h"

#include <algorithm>
#include <cmath>

#include "platform/system/error.h"

namespace vellmoor {

int SaturatedCeil(double value) {
    using Limits = std::numeric_limits<int>;
    // The clamp comes before the cast, because casting a double beyond the range of an int is
    // undefined. 2.1 becomes 3 and -2.5 becomes -2.
    return static_cast<int>(std::clamp<double>(std::ceil(value), Limits::min(), Limits::max()));
}

StatusGraphicsData::StatusGraphicsData(const StatusActivationSettings& settings, StatusClassification statusClass,
                                       bool isStackable, bool isInfinite)
    : StatusClass(statusClass),
      IsStackable(isStackable),
      IsInfinite(isInfinite),
      ConsumeOnTick(settings.ConsumeInSameTurn),
      IsChargingStatus(settings.IsChargingStatus),
      StatusType(settings.Status),
      Owner(settings.StatusOwner),
      StackMethod(settings.StatusStackMethodType),
      EffectValueMethod(settings.EffectValueMethodType),
      charges_(settings.Charges) {
    // The stored value is still 0 here, so it merges even without leave to stack: 5 gives 5 under
    // each method.
    UpdateEffectValue(settings.EffectValue, settings.CanStackValue);
}

int StatusGraphicsData::EffectValue() const {
    switch (EffectValueMethod) {
        case StatusEffectValueMethod::EffectValue:
            return effectValue_;
        case StatusEffectValueMethod::MultiplyByCharges:
            return SaturatedInt(qint64{effectValue_} * charges_);
    }
    throw Error("EffectValueMethod is out of range");
}

void StatusGraphicsData::SetCharges(int effectCharges) {
    // Stored before the events, so listeners read the new number. OnFullyConsumed comes last, as
    // its listener may remove the status.
    charges_ = effectCharges;
    OnChargesChange();
    if (effectCharges <= 0 && !IsInfinite) OnFullyConsumed(StatusType);
}

void StatusGraphicsData::ConsumeCharges(int consumeAmount) {
    SetCharges(SaturatedInt(qint64{charges_} - consumeAmount));
}

void StatusGraphicsData::UpdateCharges(int effectCharges, bool stackCharges) {
    if (const auto merged = Merged(charges_, effectCharges, stackCharges)) SetCharges(*merged);
}

void StatusGraphicsData::UpdateEffectValue(int effectValue, bool stackValue) {
    effectValue_ = Merged(effectValue_, effectValue, stackValue).value_or(effectValue_);
}

std::optional<int> StatusGraphicsData::Merged(int current, int requested, bool stack) const {
    // An empty result means no change, and for charges no event either. With 3 present and 2
    // requested, and leave to stack, Additive gives 5, Substitute gives 2 and SubstituteIfHigher
    // leaves the 3.
    if (!stack && current >= 1) return {};
    switch (StackMethod) {
        case StatusStackMethod::Additive:
            return SaturatedInt(qint64{current} + requested);
        case StatusStackMethod::Substitute:
            return requested;
        case StatusStackMethod::SubstituteIfHigher:
            return requested > current ? std::optional(requested) : std::nullopt;
    }
    throw Error("StackMethod is out of range");
}

}  // namespace vellmoor
