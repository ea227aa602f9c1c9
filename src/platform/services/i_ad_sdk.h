#pragma once

#include "platform/async/event.h"

namespace vellmoor {

enum class AdKind { Interstitial, Rewarded };

struct AdInfo {
    QString networkName;
    QString adUnitIdentifier;
    // US dollars.
    double revenue = 0;
    QString placement;
};

// An ad-mediation service. Every answer is an event on a later frame.
class IAdSdk : public Service {
public:
    struct AdEvents {
        Event<> Loaded;
        // These two carry the reason.
        Event<const QString&> LoadFailed;
        Event<const QString&, const AdInfo&> DisplayFailed;
        Event<> Displayed;
        Event<> Clicked;
        // Before Hidden.
        Event<> RewardReceived;
        Event<> Hidden;
        Event<const AdInfo&> RevenuePaid;
    };

    // Carries whether consent rules apply to this user.
    Event<bool> OnInitialized;
    AdEvents& EventsOf(AdKind kind) { return kind == AdKind::Rewarded ? rewarded_ : interstitial_; }

    bool VerboseLogging = false;
    bool HasUserConsent = false;
    bool DoNotSell = true;
    bool IsAgeRestrictedUser = false;

    virtual void Initialize(const QString& sdkKey) = 0;
    virtual void Load(AdKind kind, const QString& unitId) = 0;
    virtual bool IsReady(const QString& unitId) const = 0;
    virtual void Show(AdKind kind, const QString& unitId) = 0;

private:
    AdEvents interstitial_;
    AdEvents rewarded_;
};

}  // namespace vellmoor
