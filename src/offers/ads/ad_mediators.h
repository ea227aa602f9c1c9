#pragma once

#include <limits>

#include <map>

#include "platform/services/i_ad_sdk.h"
#include "storage/i_database.h"

namespace vellmoor {

class IAudioControlSystem {
public:
    virtual ~IAudioControlSystem() = default;
    virtual void TurnMusicOn() = 0;
    virtual void TurnMusicOff() = 0;
    virtual bool IsMusicEnabled() const = 0;
};

// The preference that holds 1 if the music was on when the last ad began, and 0 if it was off.
inline constexpr char kPreviousBgmState[] = "PreviousBgmState";

// How many ads of a type this device has shown.
struct AdsDAO {
    QString AdType;
    int TotalImpressions = 0;
    RECORD(AdsDAO, AdType, TotalImpressions)
    PRIMARY_KEY(AdType)
    STORED_VALUES(VALUES_OF(TotalImpressions, 0, std::numeric_limits<int>::max()))
};

// Keeps one ad of its kind loaded, shows it with the music off, and counts and reports its impressions.
class AdTypeMediator : public Shared {
public:
    // True when a reward was granted.
    using Callback = std::function<void(bool)>;

    AdTypeMediator(AdKind kind, QString unitId, Ref<IDatabase> database, Ref<IAudioControlSystem> audio);

    // Listens to the SDK and asks for the first ad.
    void Start();
    // Stops listening, and answers whoever still waits.
    void Dispose();

    void Load();
    bool IsReady() const;
    // Whether the SDK was asked to show an ad. The callback runs once either way.
    bool Show(const QString& placementId, Callback callback, bool bypassImpressionCheck = false);

    bool IsCooldownOver() const { return GetTimeUntilNextImpressionAvailable() < 0.01F; }
    float GetTimeUntilNextImpressionAvailable() const;
    // Never brings the next impression forward.
    void DelayNextImpression(float seconds);

    // Game seconds from one impression to the next.
    float cooldownTime = 0;

private:
    QString AdType() const;
    void OnLoadEnded(bool succeeded);
    Routine LoadAfter(double seconds);
    void OnRewardReceived();
    void OnRevenuePaid(const AdInfo& ad) const;
    void EndShow();
    void Answer(bool rewarded);
    Task<> LogImpression(QString placementId);

    AdKind kind_;
    QString unitId_;
    Ref<IDatabase> database_;
    Ref<IAudioControlSystem> audio_;
    Lifetime listening_;

    std::vector<Callback> callbacks_;
    bool hasPausedMusic_ = false;
    QString placementId_;
    QString impressionId_ = "";
    int impressionsThisSessionTotal_ = 0;
    std::map<QString, int> impressionsSessionByScreen_;
    qint64 initialLoadTime_ = 0;
    int retryAttempt_ = 0;
    float nextImpressionTime_ = 0;
};

}  // namespace vellmoor
