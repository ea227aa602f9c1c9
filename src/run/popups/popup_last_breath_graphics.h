#pragma once

#include "platform/records/record.h"
#include "ui/popups/popup_graphics.h"
Q_MOC_INCLUDE("platform/text/label.h")

namespace vellmoor {

class Label;

struct LastBreathRemoteConfig {
    static constexpr auto kRemoteKey = "LastBreath";
    int TimerCountdown = 0;
    RECORD(LastBreathRemoteConfig, TimerCountdown)
};

// Counts down to 0, one step for each interval and the beat of the number after it.
class PopupLastBreathCountdownAnimator : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, numberText)
    // Its state "beat" follows each step.
    VIEW_REF(Animator, animator)
    VIEW_VALUE(float, countdownIntervalSeconds, 0.5f)

    void Show(int seconds);
    void StartAnimation(std::function<void()> onEnd) { countdown_ = Start(CountDown(std::move(onEnd))); }
    void StopCountdownAnimation() { countdown_.Stop(); }
    int SecondsRemaining() const { return secondsRemaining_; }

private:
    Routine CountDown(std::function<void()> onEnd);

    int secondsRemaining_ = 0;
    RoutineHandle countdown_;
};

// The fallen hero's one chance in a run to rise again, for an ad or with the gift of perseverance.
class PopupLastBreathGraphics : public PopupGraphics {
    Q_OBJECT

public:
    static Task<> Open(bool isAtBoss);

    VIEW_REF(Button, rewardedAdButton)
    VIEW_REF(Button, usePerseveranceButton)
    VIEW_REF(Button, refuseButton)
    VIEW_REF(QQuickItem, loadingObj)
    VIEW_REF(QQuickItem, usualText)
    VIEW_REF(QQuickItem, giftUseText)
    // States "lastBreathOut" and "lastBreathOutAd".
    VIEW_REF(Animator, sequencePlayer)
    VIEW_REF(PopupLastBreathCountdownAnimator, countdownAnimator)

private:
    // Only an open offer takes an answer or expires.
    enum class Offer { Open, AwaitingAd, Accepted, Refused };

    void AwakeFirstSetup() override;
    void PostOpenAnimationSetup() override;
    Routine Setup();
    void AfterClosure() override;
    void OnDestroy() override;

    void DecideWhichButtonToShow();
    Routine RetryAd();
    void Accept();
    void Refuse(bool hasExpired);
    Routine Leave(QString sequence);

    bool isAtBoss_ = false;
    Offer offer_ = Offer::Open;
};

}  // namespace vellmoor
