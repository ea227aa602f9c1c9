/*
 * Offers a lost battle one more chance, for a rewarded ad or a gift, while a countdown runs. The
 * state offer_ governs everything: Open accepts an answer, AwaitingAd holds other answers back,
 * and Accepted or Refused is final. Accept and Refuse report the answer and start Leave, which
 * plays the closing sequence and closes the popup. AfterClosure reads the state once more, to
 * resume the battle or to open the end of the run.
 */
#include "run/popups/popup_last_breath_graphics.h"

#include "combat/pause/pause_graphics.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/audio/sound_names.h"
#include "core/constants/ads_constants.h"
#include "core/logging/i_logger.h"
#include "economy/credits.h"
#include "offers/ads/i_ads_service.h"
#include "offers/i_iap_service.h"
#include "platform/animation/animator.h"
#include "platform/text/label.h"
#include "quests/i_feature_unlock_service.h"
#include "run/popups/end_run_rewards_screen_graphics.h"
#include "run/popups/run_popup_parts.h"
#include "run/run_choice_events.h"
#include "run/run_events.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {

// Sets the number and its text together, so SecondsRemaining matches what the player sees.
void PopupLastBreathCountdownAnimator::Show(int seconds) {
    secondsRemaining_ = seconds;
    numberText->SetText(QString::number(seconds));
}

Routine PopupLastBreathCountdownAnimator::CountDown(std::function<void()> onEnd) {
    // Each round waits for the interval and then for the beat, so it lasts longer than the
    // interval alone. From 3 the text goes to 2, 1 and 0, and onEnd follows the last beat. A start
    // at 0 calls onEnd at once.
    while (secondsRemaining_ > 0) {
        co_await Seconds(countdownIntervalSeconds);
        Show(secondsRemaining_ - 1);
        co_await animator->PlayAndWait("beat");
    }
    onEnd();
}

Task<> PopupLastBreathGraphics::Open(bool isAtBoss) {
    return Push<PopupLastBreathGraphics>(Screens::LastBreathPopup, [=](auto& popup) { popup.isAtBoss_ = isAtBoss; });
}

// The button that the player will be offered, and the number the countdown starts from, are up from the first frame
// of the opening.
void PopupLastBreathGraphics::AwakeFirstSetup() {
    DecideWhichButtonToShow();
    countdownAnimator->Show(RemoteConfigGetter::GetOrDefault<LastBreathRemoteConfig>().TimerCountdown);
}

void PopupLastBreathGraphics::PostOpenAnimationSetup() {
    Start(Setup());
}

Routine PopupLastBreathGraphics::Setup() {
    PauseGraphics::TurnGameAcceleratorOff();
    SendAnalytics<AnalyticsEventLastBreathOffered>();
    rewardedAdButton->OnClick.Subscribe(this, [this] { Start(RetryAd()); });
    usePerseveranceButton->OnClick.Subscribe(this, [this] {
        // Accept does not check the state itself, since RetryAd calls it while AwaitingAd, so the
        // check has to be here.
        if (offer_ == Offer::Open) Accept();
    });
    refuseButton->OnClick.Subscribe(this, [this] { Refuse(false); });
    // Repeated because a purchase made during the opening came before the subscription below and
    // would otherwise go unnoticed.
    DecideWhichButtonToShow();
    Get<IIAPService>()->OnPurchased.Subscribe(this, &PopupLastBreathGraphics::DecideWhichButtonToShow);
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { Refuse(false); });

    SetBgmVolume(0.1f);
    try {
        // The buttons already work here, but the countdown waits for this call. Without the catch,
        // a failing sound would end the routine and the countdown would never start.
        co_await PlaySfx(SoundNames::JINGLELOSE);
    } catch (const Error& error) {
        // The offer stands all the same, only in silence.
        LogWarning(LoggerTags::Audio,
                   QString("The sound %1 is left out: %2").arg(SoundNames::JINGLELOSE, error.what()));
    }
    // An answer given while the jingle was on its way has stopped the countdown already.
    if (offer_ == Offer::Open || offer_ == Offer::AwaitingAd)
        countdownAnimator->StartAnimation([this] { Refuse(true); });
}

void PopupLastBreathGraphics::DecideWhichButtonToShow() {
    // The gift takes the place of the ad: one button and its text are shown, the other pair is
    // hidden.
    const bool hasGift = CreditAuthentication::HasGiftOfPerseverance();
    rewardedAdButton->setVisible(!hasGift);
    usualText->setVisible(!hasGift);
    usePerseveranceButton->setVisible(hasGift);
    giftUseText->setVisible(hasGift);
}

Routine PopupLastBreathGraphics::RetryAd() {
    if (offer_ != Offer::Open) co_return;
    // Refuse and a second click both require Open, so neither has an effect during the ad, not
    // even a countdown that runs out meanwhile.
    offer_ = Offer::AwaitingAd;
    // Runs on every way out, exceptions included. It reopens the offer after a missing or
    // interrupted ad, but leaves the state alone once Accept has changed it.
    const auto reopen = qScopeGuard([this] {
        loadingObj->setVisible(false);
        if (offer_ == Offer::AwaitingAd) offer_ = Offer::Open;
    });
    loadingObj->setVisible(true);
    const bool hasAd = co_await Get<IAdsService>()->HasRewardedVideo();
    loadingObj->setVisible(false);

    if (!hasAd) {
        // Asks for a video without awaiting it, so that a later attempt may find one. The offer
        // reopens after the message below.
        Get<IAdsService>()->LoadRewardedVideo();
        co_await GenericInfoPopupGraphics::OpenUsingLocationKey("no_ads_loaded");
    } else if (co_await Get<IAdsService>()->ShowRewardedVideo(AdsConstants::PlacementIDs::LastBreath)) {
        Accept();
    } else {
        LogInfo(LoggerTags::Combat, "Shown ad was interrupted :(");
    }
}

void PopupLastBreathGraphics::Accept() {
    // Set first, so that a countdown ending during the closing sequence cannot refuse an accepted
    // offer.
    offer_ = Offer::Accepted;
    SendAnalytics<AnalyticsEventLastBreathUsed>(static_cast<float>(countdownAnimator->SecondsRemaining()));
    StartCoroutine(CoroutineFlag::LastBreath, Leave("lastBreathOutAd"), this);
}

void PopupLastBreathGraphics::Refuse(bool hasExpired) {
    // The buttons, the back button and the countdown all end up here, and the first to arrive
    // while the offer is open decides.
    if (offer_ != Offer::Open) return;
    offer_ = Offer::Refused;
    if (hasExpired) {
        SendAnalytics<AnalyticsEventLastBreathExpired>();
    } else {
        SendAnalytics<AnalyticsEventLastBreathDenied>(static_cast<float>(countdownAnimator->SecondsRemaining()));
    }
    // Logged on refusal only, because an accepted offer lets the run go on.
    CombatAnalyticsEventLogger::LogRunEndedEvents(RunEndedStatus::Lost);
    StartCoroutine(CoroutineFlag::LastBreath, Leave("lastBreathOut"), this);
}

Routine PopupLastBreathGraphics::Leave(QString sequence) {
    Get<ITouchBlockerService>()->BlockTouch(this);
    countdownAnimator->StopCountdownAnimation();
    // Close waits for the sequence, so AfterClosure does not change the scene while it is still
    // playing.
    co_await UntilEnded(sequencePlayer->PlayAndWait(sequence));
    Close();
}

void PopupLastBreathGraphics::AfterClosure() {
    // Only the accepted branch turns the accelerator back on, undoing what Setup did. The other
    // branch copies isAtBoss_ into its lambda, so opening the next popup does not depend on this
    // one still existing.
    if (offer_ == Offer::Accepted) {
        PauseGraphics::TurnGameAcceleratorOn();
        Get<ICombatInitializer>()->ExecuteLastBreath();
    } else {
        // The run is over, as after any other defeat.
        PushNextWhenStill("opening the run's end",
                          [isAtBoss = isAtBoss_] { return EndRunRewardsScreenGraphics::Open(false, isAtBoss); });
        FeatureUnlockRegisterer::SetFeaturesToUnlockOnRunEnd();
    }
}

void PopupLastBreathGraphics::OnDestroy() {
    // Stops a Leave that is still waiting for its sequence when the popup is destroyed.
    StopCoroutine(CoroutineFlag::LastBreath);
    SetBgmVolume(SoundConstants::BGMStandardVolume);
}

REGISTER_QML_TYPES(PopupLastBreathCountdownAnimator, PopupLastBreathGraphics);

}  // namespace vellmoor
