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

// One ad unit as the service sees it, for the testers' view of the mediation.
struct AdUnitState {
    QString unitId;
    AdKind kind = AdKind::Interstitial;
    bool isLoading = false;
    bool isReady = false;
    // Why its last load or display failed; empty after a success.
    QString lastFailure;
    bool operator==(const AdUnitState&) const = default;
};

// The mediation debugger's view: the service, its switches, and every unit it has been asked about, in that order.
struct MediationState {
    QString network;
    bool isInitialized = false;
    // Each of the service's own switches, by a name of its own, and whether it is on.
    std::vector<std::pair<QString, bool>> switches;
    std::vector<AdUnitState> units;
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

    // For testers: what the service holds now. OnStateChanged is raised whenever that changes.
    virtual MediationState DebugState() const = 0;
    Event<> OnStateChanged;

private:
    AdEvents interstitial_;
    AdEvents rewarded_;
};

}  // namespace vellmoor
