/*
 * Declares the database-backed implementation of the consent and legal links interface.
 */
#pragma once

#include "engagement/i_privacy_policy_gdpr.h"

namespace vellmoor {

class IDatabase;
class IDatabaseProvider;

class PrivacyPolicyGDPR : public IPrivacyPolicyGDPR {
public:
    // The provider is used only during construction; the object keeps the database, not the
    // provider.
    explicit PrivacyPolicyGDPR(IDatabaseProvider& localProvider);

    QString PrivacyPolicyLink() const override;
    QString TermsOfServiceLink() const override;
    Task<ConsentStatus> GetConsent() override;
    Task<> SetConsent(bool agree) override;

private:
    Ref<IDatabase> database_;
};

}  // namespace vellmoor
