/*
 * Drives the ad service inside a running game under a simulated clock and checks what its callers
 * get back: the reward answer, the interstitial callback, the music volume and the events sent.
 * Remote values go in before the main menu opens, while local settings and service modes are also
 * switched midway to make loading, display or the ad's end fail. The fixture's helpers hand back a
 * pending task or a live counter, so a test can act while the ad is still up.
 */
#include "offers/ads/ads.h"

#include "core/audio/i_audio_service.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "engagement/i_privacy_policy_gdpr.h"
#include "offers/ad_networks.h"
#include "offers/ads/i_ads_service.h"
#include "platform/async/time.h"
#include "platform/services/outside_services.h"
#include "platform/services/preferences.h"
#include "platform/services/settings.h"
#include "support/game_test.h"
#include "support/remote_values.h"
#include "support/sent_events.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

class AdsTest : public GameTest {
protected:
    // With the shipped values no interstitial shows, so tests that need one call this first. The
    // 20 seconds are the limit that the stalled ad runs into below.
    void AllowInterstitials() {
        SetRemoteValue("Ads", R"({"NumberOfSessionsWithoutAds": 1, "InterstitialTimeoutSeconds": 20})");
        OpenMainMenu();
    }
    // Gives how often its callback has run.
    Ref<int> AskForInterstitial() {
        // The count is shared with the callback, which may run long after this helper has
        // returned: the await can end with the ad still on screen and the count at 0.
        const auto calls = std::make_shared<int>(0);
        Await(Get<IAdsService>()->ShowInterstitialVideo("after-event", [calls] { ++*calls; }));
        return calls;
    }
    // Returns half a second into the request without awaiting the answer, which leaves time to
    // check the muted music or close the ad.
    Task<bool> ShowRewarded() {
        const Task<bool> granted = Get<IAdsService>()->ShowRewardedVideo("LastBreath");
        Advance(0.5);
        return granted;
    }
    static float Music() { return Get<IAudioService>()->GetSoundGroupProperties("BGM").Volume; }
};

TEST_F(AdsTest, AWatchedAdPaysAndAClosedOneDoesNotEvenWithTimeStoppedAndTouchBlocked) {
    OpenMainMenu();
    Time::SetScale(0);
    // Lasts to the end of the test, so the skip button and the back action are tried under the
    // block too.
    const TouchBlockedScope blocked;
    const Task<bool> watched = ShowRewarded();
    EXPECT_EQ(Music(), 0);
    EXPECT_TRUE(Await(watched));
    EXPECT_EQ(Music(), 1);
    const QStringList completions = SentEvents("hv_ads_impression_completed");
    // Stops the test here on a wrong count, since the next line indexes both entries.
    ASSERT_EQ(completions.size(), 2);
    EXPECT_TRUE(completions[0].endsWith("complete=1") && completions[1].endsWith("complete=0"));

    Step(5);
    const Task<bool> closed = ShowRewarded();
    Tap("skipAd");
    EXPECT_FALSE(Await(closed));
    Step(5);
    const Task<bool> backedOut = ShowRewarded();
    Back();
    EXPECT_FALSE(Await(backedOut));
    EXPECT_EQ(Get<IScreenFlowController>()->GetPopupCount(), 0);
    EXPECT_EQ(Music(), 1);
    // The watched, the skipped and the backed-out ad each count as an impression.
    EXPECT_EQ(LastSent("hv_ads_impression")["haduser_order"], 3);
}

TEST_F(AdsTest, WithoutFillLoadsBackOffUntilOneSucceeds) {
    Settings::Set("ads/no_fill", "true");
    Boot();
    // The waits add up to 30 seconds, so 40 seconds hold five attempts for each of the two kinds.
    Advance(40);
    // Both kinds: at once, then after 2, 4, 8 and 16 seconds.
    EXPECT_EQ(SentEvents("hv_ads_cache_completed").size(), 10);
    EXPECT_FALSE(Await(Get<IAdsService>()->HasRewardedVideo()));
    EXPECT_FALSE(Await(ShowRewarded()));
    Settings::Set("ads/no_fill", "false");
    // Another doubled wait, 32 seconds, would end 62 seconds after the start; 40 and 25 reach past
    // that.
    Advance(25);
    EXPECT_TRUE(Await(Get<IAdsService>()->HasRewardedVideo()));
    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
    // An ad that was available a moment ago stops counting once the network is offline.
    EXPECT_FALSE(Await(Get<IAdsService>()->HasRewardedVideo()));
}

TEST_F(AdsTest, AnAdThatFailsToDisplayAnswersAndRestoresTheMusic) {
    AllowInterstitials();
    Settings::Set("ads/display_failure", "true");
    ExpectError("FailedToDisplayEvent");
    EXPECT_FALSE(Await(ShowRewarded()));
    EXPECT_EQ(Music(), 1);
    const auto calls = AskForInterstitial();
    Advance(0.2);
    EXPECT_EQ(*calls, 1);
    EXPECT_EQ(Music(), 1);
}

TEST_F(AdsTest, AsShippedNoInterstitialShows) {
    OpenMainMenu();
    // The callback runs even though no ad shows, so a caller waiting on it can go on.
    EXPECT_EQ(*AskForInterstitial(), 1);
    EXPECT_TRUE(SentEvents("hv_ads_impression").isEmpty());
}

TEST_F(AdsTest, InterstitialsKeepTheirCooldownsAndBlocks) {
    AllowInterstitials();
    const auto ads = Get<IAdsService>();
    const auto calls = AskForInterstitial();
    EXPECT_EQ(*calls, 0);
    EXPECT_EQ(Get<IScreenFlowController>()->GetPopupCount(), 0);
    Tap("skipAd");
    // Brackets the cooldown: still refused 55 seconds after the skip, allowed at 61. After the
    // rewarded ad the wait is longer, refused at 175 and allowed at 181.
    Advance(55);
    EXPECT_EQ(*calls, 1);
    EXPECT_FALSE(Await(ads->ShouldShowInterstitial()));
    Advance(6);
    EXPECT_TRUE(Await(ads->ShouldShowInterstitial()));

    EXPECT_TRUE(Await(ShowRewarded()));
    Advance(175);
    EXPECT_FALSE(Await(ads->ShouldShowInterstitial()));
    Advance(6);
    EXPECT_TRUE(Await(ads->ShouldShowInterstitial()));
    ads->SetAdsPermanentlyBlocked();
    Await(RestartAdNetworks());
    Step(5);
    EXPECT_EQ(*AskForInterstitial(), 1);
    // The interstitial and the rewarded ad from before the block; the last request added none.
    EXPECT_EQ(SentEvents("hv_ads_impression").size(), 2);
}

TEST_F(AdsTest, AnInterstitialThatNeverEndsTimesOutOnItsOwnClock) {
    // Lets the second interstitial follow the first after ten seconds, well inside the cooldown
    // seen in the test above.
    SetRemoteValue("AdAvailabilityConfig", R"({"InterstitialCooldown": 0})");
    AllowInterstitials();
    const auto first = AskForInterstitial();
    Advance(10);
    OutsideServices::SetMode(OutsideService::Ads, ServiceMode::Stall);
    const auto second = AskForInterstitial();
    // One second short of the 20-second limit; the two seconds after it cross the limit.
    Advance(19);
    EXPECT_EQ(*second, 0);
    Advance(2);
    EXPECT_EQ(*second, 1);
    OutsideServices::SetMode(OutsideService::Ads, ServiceMode::Working);
    Advance(5);
    // The second count was already 1, so the stalled ad must not call back again once the service
    // recovers.
    EXPECT_EQ(*first + *second, 2);
}

TEST_F(AdsTest, AnInterstitialThatCannotBeAnnouncedStillCallsBack) {
    AllowInterstitials();
    ExpectError(".");
    Get<IScreenFlowController>()->PushScreen(Screens::WorldSelector);
    EXPECT_EQ(*AskForInterstitial(), 1);
}

TEST_F(AdsTest, ConsentRestartsTheNetworksEvenBeforeTheyAreReady) {
    Preferences::SetInt(kPreviousBgmState, 1);
    Start();
    Tap("acceptButton");
    RunUntil([] { return Get<IAdSdk>()->HasUserConsent; });
    EXPECT_THROW(Ads(nullptr, true, nullptr), Error);

    Await(Get<IPrivacyPolicyGDPR>()->SetConsent(false));
    // Two restarts in a row must not leave doubled listeners: the one ad watched afterwards sends
    // a single impression event.
    Await(RestartAdNetworks());
    Await(RestartAdNetworks());
    Advance(1);
    EXPECT_TRUE(Get<IAdSdk>()->DoNotSell);
    EXPECT_TRUE(Await(ShowRewarded()));
    EXPECT_EQ(SentEvents("ad_impression").size(), 1);
}

}  // namespace
}  // namespace vellmoor
