/*
 * Fills the challenge info popup and starts the run from it. Open lets one popup through at a time
 * by means of a static flag, which OnDestroy clears. The texts are worked out at once from the
 * challenge's id, while SetupView waits for the hero's status before it shows the rewards. A tap
 * on play goes through TryStartChallenge to StartChallenge, which checks the world first and then
 * leaves the run to the challenge service.
 */
#include "modes/chaos_challenge/ui/chaos_challenge_info_graphics.h"

#include <QScopeGuard>

#include "cards/card_tools.h"
#include "cards/deck_viewer/deck_viewer_graphics.h"
#include "content/dlc/i_dlc_service.h"
#include "content/localization/i_localization.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/audio/sound_names.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "economy/rewards/generic_reward_spawner.h"
#include "economy/rewards/i_generic_reward_service.h"
#include "modes/i_chaos_challenge_service.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

void ChallengeDeckButtonGraphics::OnCreate() {
    button->OnClick.Subscribe(this, [this] {
        // The tap does nothing while there are no cards, which is also the case until SetupView
        // has handed them over.
        if (cards_.empty()) return;
        DeckViewerPopupGraphics::Open(cards_, Localize("bounty_deck_title"), Localize("bounty_deck_text"));
    });
}

void ChallengeDeckButtonGraphics::SetupView(CardList cards) {
    cards_ = std::move(cards);
    countText->SetText(QString::number(cards_.size()));
}

Task<> ChaosChallengeInfoGraphics::Open(ChaosChallengeEntry entry) {
    if (wasOpened_) co_return;
    // Set before the push is awaited, so a second call made during the push returns at once.
    wasOpened_ = true;
    // A push that fails leaves no popup behind, so a later tap tries again.
    auto reset = qScopeGuard([] { wasOpened_ = false; });
    co_await Push<ChaosChallengeInfoGraphics>(Screens::ChaosChallengeInfoPopup,
                                              [entry](auto& popup) { popup.challengeEntry_ = entry; });
    // Once the push has succeeded, the flag stays set for as long as the popup lives.
    reset.dismiss();
}

std::optional<QStringList> ChaosChallengeInfoGraphics::TextKeys(const QString& challengeId) {
    // The id must split into exactly two whole numbers: "12-3" passes, while "12", "1-2-3" and
    // "a-3" give nullopt.
    const QStringList parts = challengeId.split('-');
    bool packRead = false;
    bool numberRead = false;
    const int pack = parts.size() == 2 ? parts[0].toInt(&packRead) : 0;
    const int number = parts.size() == 2 ? parts[1].toInt(&numberRead) : 0;
    if (!packRead || !numberRead) return std::nullopt;
    const auto key = [&](const char* format) {
        // The pack fills %1 and the number %2, each padded to two digits but not cut: 12 and 3
        // give "W12_03", and 100 would keep its three digits.
        return QString(format).arg(pack, 2, 10, QChar('0')).arg(number, 2, 10, QChar('0'));
    };
    return QStringList{key(titleLocalizationKeyFormat), key(descriptionLocalizationKeyFormat),
                       key(conditionsLocalizationKeyFormat)};
}

void ChaosChallengeInfoGraphics::SetupTexts() {
    const std::optional<QStringList> keys = TextKeys(challengeEntry_.Id);
    // The labels are left as they are for such an id; the picture, the deck and the rewards are
    // still set up.
    if (!keys) {
        LogError(LoggerTags::ChaosChallenge, "Challenge (id=" + challengeEntry_.Id + ") is not a pack and a number");
        return;
    }
    titleText->SetKey(keys->at(0));
    descriptionText->SetKey(keys->at(1));
    effectsText->SetKey(keys->at(2));
}

Routine ChaosChallengeInfoGraphics::SetupView() {
    challengeImage->SetSource(challengeEntry_.ChallengeSprite);
    const auto service = Get<IChaosChallengeService>();
    // Handed over before the status is awaited, so the deck can be opened while the rewards are
    // still loading.
    deckViewerGenericGraphics->SetupView(CardTools::GetCardsFromConfigs(service->GetStarterDeck(challengeEntry_)));
    const ChallengeStatus status = co_await service->GetCurrentCharacterChaosChallengeStatus(challengeEntry_.Id);
    // A challenge at Completed counts as not collected, since its reward is still to be claimed.
    rewardsCollected_ = status == ChallengeStatus::Claimed;
    const auto rewards = Get<IGenericRewardService>();
    std::vector<RewardsAnimationCacheData> shown;
    for (const RewardEnumAmount& reward : challengeEntry_.GetCompletionRewards())
        shown.push_back(rewards->GetAnimationData(reward));
    rewardSpawner->SetupRewards(shown, rewardsCollected_);
    // Set last, so IsViewSetup() means that the rewards are in place too.
    isViewSetup_ = true;
}

void ChaosChallengeInfoGraphics::CloseablePopupAfterOpeningSetup() {
    SetupTexts();
    Start(SetupView());
    playButton->OnClick.Subscribe(this, &ChaosChallengeInfoGraphics::TryStartChallenge);
}

void ChaosChallengeInfoGraphics::TryStartChallenge() {
    // Dead from the first tap: a second one would start the run again.
    if (isStarting_) return;
    isStarting_ = true;
    playButton->SetInteractable(false);
    StartCoroutine(CoroutineFlag::ChaosChallengeGraphics, StartChallenge(), this);
}

Routine ChaosChallengeInfoGraphics::StartChallenge() {
    const auto service = Get<IChaosChallengeService>();
    // Pack N opens at world N + 1, and its runs are set in world N.
    const int world = service->GetChallengeRelativeWorld(challengeEntry_.Id) - 1;
    // A refusal gives back both the flag and the button, so the player can try again; on the way
    // to a run they stay locked.
    if (!co_await Get<IDLCService>()->VerifyIfCanStartWorld(world)) {
        isStarting_ = false;
        playButton->SetInteractable(true);
        co_return;
    }
    // Nothing else may be tapped while the run is set up; the block goes with this popup when the battle replaces it.
    const TouchBlockedScope blocked("ChaosChallengeInfoGraphics starting");
    PlaySfx(SoundNames::CHALLENGESTART);
    // Waiting here keeps the touch block above alive, since it lasts as long as this coroutine's
    // scope.
    co_await UntilEnded(service->StartChallenge(challengeEntry_.Id));
}

void ChaosChallengeInfoGraphics::OnDestroy() {
    wasOpened_ = false;
    CloseablePopupGraphics::OnDestroy();
}

REGISTER_QML_TYPES(ChallengeDeckButtonGraphics, ChaosChallengeInfoGraphics);

}  // namespace vellmoor
