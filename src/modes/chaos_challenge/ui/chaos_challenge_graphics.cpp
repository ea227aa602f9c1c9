/*
 * Opens the challenge screen and builds it one pack at a time. OnCreate locks the back button and
 * starts Build, which waits for InstantiateAllPacks, scrolls to the pack it returns, wires the
 * help button and the wallets, and then trades the lock for a back action. OnDestroy takes back
 * that action and hides the wallets.
 */
#include "modes/chaos_challenge/ui/chaos_challenge_graphics.h"

#include "analytics/analytics_event.h"
#include "analytics/screen_events.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"
#include "economy/credits.h"
#include "modes/i_chaos_challenge_service.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "ui/hud/i_global_hud.h"
#include "ui/screen_flow/campaign_screen.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screen_openers.h"
#include "ui/screen_flow/screens.h"
#include "ui/widgets/scrolling.h"

namespace vellmoor {
namespace {

constexpr float kScrollSeconds = 0.3f;

}  // namespace

Task<> ChaosChallengeGraphics::Open() {
    // Until the screen is pushed, no tap may start another screen, whose push would meet this one's transition.
    TouchBlockedScope blocked("ChaosChallengeGraphics opening");
    const auto flow = Get<IScreenFlowController>();
    // A call during a running transition is dropped, not queued, so the player has to tap again.
    if (flow->IsInTransition()) co_return;
    co_await flow->PushScreen(Screens::ChaosChallenge);
}

// A bounty's run ends here.
[[maybe_unused]] const bool kOpensByName =
    ScreenOpeners::Register(Screens::ChaosChallenge, &ChaosChallengeGraphics::Open);

void ChaosChallengeGraphics::OnCreate() {
    SoundConstants::PlayUIBGM();
    // The packs are read one after another; leaving halfway would only show the next screen half built.
    Get<IScreenFlowController>()->LockBackButton(backKeyLock_);
    Start(Build());
}

void ChaosChallengeGraphics::OnStart() {
    Get<ITutorialService>()->OpenTutorialIfNotSeenAndSetSeen(TutorialKey::ChaosRiftExplanation);
}

void ChaosChallengeGraphics::OnDestroy() {
    packs_.clear();
    // Each service is tested before use, so a teardown in which one is already gone just skips
    // that step.
    if (const auto flow = GameServices::GetService<IScreenFlowController>()) flow->PopBackButtonAction(this);
    if (const auto hud = GameServices::GetService<IGlobalHud>()) hud->HideAllWallets();
}

Routine ChaosChallengeGraphics::Build() {
    const PackGraphics* target = co_await InstantiateAllPacks();
    // With no playable pack the target is null and the scroll view stays where it is.
    if (target) ScrollviewExtensions::ScrollToTarget(*scroll, target, kScrollSeconds, 0);
    helpButton->OnClick.Subscribe(
        this, [] { Get<ITutorialService>()->OpenTutorial(TutorialKey::ChaosRiftExplanation, {}, true); });
    Get<IGlobalHud>()->SetupWallets(
        {{Credits::SoftCurrency, true, true}, {Credits::HardCurrency, true, true}, {Credits::Energy}});
    const auto flow = Get<IScreenFlowController>();
    // The action goes in before the lock ends, so the back button is not freed without this
    // screen's answer to it.
    flow->PushBackButtonAction(this, [this] { OnBackButtonAction(); });
    backKeyLock_.End();
    isBuilt_ = true;
    SendAnalytics<AnalyticsEventBountyBoardOpened>();
}

Task<PackGraphics*> ChaosChallengeGraphics::InstantiateAllPacks() {
    const Ref<IChaosChallengeService> service = Get<IChaosChallengeService>();
    PackGraphics* target = nullptr;
    for (const Ref<ChaosChallengePackConfig>& pack : service->ChaosChallengeConfig().PackConfigs) {
        const auto view = Instantiate<PackGraphics>("ChallengePack", packParent);
        view->setObjectName("challengePack" + pack->Id);
        // Stored before its setup is awaited, so Packs() can hold a half-built pack until
        // IsSetup() turns true.
        packs_.push_back(view);
        const bool playable = co_await view->Setup(pack, characterGraphics);
        // The first playable pack wins: answers of false, true, true scroll to the second pack.
        if (playable && !target) target = view.get();
        co_await EndOfFrame();
    }
    co_return target;
}

void ChaosChallengeGraphics::OnBackButtonAction() {
    CampaignScreen::Open(WorldFocusCriterion::LastSelected);
}

REGISTER_QML_TYPES(ChaosChallengeGraphics);

}  // namespace vellmoor
