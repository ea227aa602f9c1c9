#pragma once

#include "platform/async/event.h"
#include "platform/async/task.h"
#include "platform/records/enum_names.h"

namespace vellmoor {

NAMED_ENUM(ConsentStatus, NotAnswered, Agreed, Refused);

// Remembers, on this device, whether the player agreed to the privacy terms.
class IPrivacyPolicyGDPR : public Service {
public:
    Event<> OnConsentChanged;

    // Empty when the settings name no such page.
    virtual QString PrivacyPolicyLink() const = 0;
    virtual QString TermsOfServiceLink() const = 0;
    virtual Task<ConsentStatus> GetConsent() = 0;
    virtual Task<> SetConsent(bool agree) = 0;
};

}  // namespace vellmoor
