/*
 * Shows one pack of challenges with its cells, and takes a claim from the tap to the paid state.
 * PackGraphics chooses between locked, coming soon and open; for an open pack it creates a cell
 * per challenge and hands it the entry, the status and the figure that cheers at a claim. A cell
 * asks the service whether it is open, sets its look, and stores in action_ what a tap does, while
 * the button's handler stays the same. Status and payment belong to the service, so a cell reads
 * the status again after a claim.
 */
#include "modes/chaos_challenge/ui/challenge_pack_graphics.h"

#include "content/localization/i_localization.h"
#include "core/async/coroutine_tools.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/audio/sound_names.h"
#include "core/game_services.h"
#include "modes/chaos_challenge/ui/chaos_challenge_info_graphics.h"
#include "modes/i_chaos_challenge_service.h"
#include "storage/i_persistent_data.h"

namespace vellmoor {

void ChallengeCharacterGraphics::PlayClaimReward() {
    charAnimator->Perform(ClaimRewardAnimation);
    PlaySfx(SoundNames::MERCENARYCHEER);
}

// Gives true when the pack is open and at least one of its challenges is not yet Claimed. A locked
// or coming pack gives false before any cell is made.
Task<bool> PackGraphics::Setup(Ref<ChaosChallengePackConfig> pack, ChallengeCharacterGraphics* figure) {
    packId_ = pack->Id;
    const QString title = Localize(pack->WorldLocalizationKey);
    packTitleText->SetText(title);
    const auto service = Get<IChaosChallengeService>();
    const bool unlocked = co_await service->IsCurrentCharacterPackUnlocked(pack);
    const bool comingSoon = service->IsCurrentCharacterPackComingSoon(*pack);
    UpdateLockedComponents(!unlocked || comingSoon);
    // Tested before the plain lock, because IsCurrentCharacterPackUnlocked is false for a coming
    // pack too, which would then show the wrong text.
    if (comingSoon) {
        lockedText->SetKey(comingSoonLocalizationKey);
        co_return false;
    }
    if (!unlocked) {
        lockedText->SetText(Localize(lockedLocalizationKey) + '\n' + title);
        co_return false;
    }
    bool interactable = false;
    for (const QString& id : pack->ChallengeIds) {
        const ChaosChallengeEntry* entry = service->ChaosChallengeConfig().GetEntry(id);
        // The coming-soon test looks only at the pack's first challenge, so a later id without an
        // entry gets as far as this.
        if (!entry) throw Error("The pack " + pack->Id + " lists the challenge " + id + ", which has no entry");
        const ChallengeStatus status = co_await service->GetCurrentCharacterChaosChallengeStatus(id);
        if (status != ChallengeStatus::Claimed) interactable = true;
        const auto cell = Instantiate<ChallengeGraphics>("ChallengeCell", challengeParent);
        cell->setObjectName("challenge" + id);
        cells_.push_back(cell);
        cell->Setup(*entry, status, figure);
        // Waiting a frame after each cell spreads the work of creating them, so three cells do not
        // all fall into one frame.
        co_await EndOfFrame();
    }
    co_return interactable;
}

void PackGraphics::UpdateLockedComponents(bool locked) {
    lockImage->setVisible(locked);
    sectionLock->setVisible(locked);
    challengeParent->setVisible(!locked);
}

// The cell keeps its own copy of the entry for later taps. The figure may be null, which
// ClaimReward tests for.
void ChallengeGraphics::Setup(ChaosChallengeEntry entry, ChallengeStatus status, ChallengeCharacterGraphics* figure) {
    entry_ = std::move(entry);
    chaosChallengeService_ = Get<IChaosChallengeService>();
    characterGraphics_ = figure;
    challengeImage->SetSource(entry_.ChallengeSprite);
    button->OnClick.Subscribe(this, &ChallengeGraphics::OnTap);
    Start(SetupCell(status));
}

Routine ChallengeGraphics::SetupCell(ChallengeStatus status) {
    if (co_await chaosChallengeService_->IsCurrentCharacterChaosChallengeUnlocked(entry_.Id)) {
        SetChallengeUnlockedVisualState(status);
        UpdateLockedState(false);
    } else {
        SetChallengeLockedVisualState();
        UpdateLockedState(true);
    }
    isSetup_ = true;
}

// Sets the look and the tap action together for each status. Claimed keeps Play, so a paid
// challenge can be played again, while Completed offers the claim alone.
void ChallengeGraphics::SetChallengeUnlockedVisualState(ChallengeStatus status) {
    switch (status) {
        case ChallengeStatus::Waiting:
            ShowStars(true);
            animator->Play(IdleAnimation);
            alert->setVisible(true);
            Connect(ChallengeCellAction::Play);
            break;
        case ChallengeStatus::Completed:
            ShowStars(false);
            stateText->SetKey(ClaimStateText);
            animator->Play(ClaimIdleAnimation);
            alert->setVisible(false);
            Connect(ChallengeCellAction::Claim);
            break;
        case ChallengeStatus::Claimed:
            ShowStars(false);
            stateText->SetKey(ClaimedStateText);
            animator->Play(ClaimedAnimation);
            alert->setVisible(false);
            Connect(ChallengeCellAction::Play);
            break;
    }
}

void ChallengeGraphics::SetChallengeLockedVisualState() {
    ShowStars(true);
    alert->setVisible(false);
    baseButtonAnimator->setVisible(false);
    lockOverlay->setVisible(true);
}

void ChallengeGraphics::ShowStars(bool shown) {
    // With a starCount of 2 the stars at 0 and 1 show and the rest are hidden. Stars and state
    // text take turns, so showing one hides the other.
    for (int index = 0; index < static_cast<int>(stars.size()); ++index)
        stars[index]->setVisible(shown && index < entry_.starCount);
    stateText->setVisible(!shown);
}

void ChallengeGraphics::UpdateLockedState(bool locked) {
    if (locked) {
        lockOverlay->setVisible(true);
        Connect(ChallengeCellAction::Locked);
        return;
    }
    // No action is set on this path: the one stored by SetChallengeUnlockedVisualState holds.
    TryToAnimateUnlock();
}

void ChallengeGraphics::TryToAnimateUnlock() {
    const auto data = Get<IPersistentData>();
    if (data->GetValue<bool>(PersistenceKey(), false)) {
        lockOverlay->setVisible(false);
        return;
    }
    // The lock falls away once, on the first showing after the challenge opened, for whichever hero.
    lockOverlay->setVisible(true);
    baseButtonAnimator->setVisible(true);
    lockedDisclaimerAnimator->Play(UnlockingAnimation);
    PlaySfx(SoundNames::CHALLENGEUNLOCK);
    // Stored at once, without waiting for the animation, so leaving the screen halfway does not
    // make it play again.
    data->SetValue(PersistenceKey(), true);
}

void ChallengeGraphics::Connect(ChallengeCellAction action) {
    action_ = action;
}

void ChallengeGraphics::OnTap() {
    // Empty while a claim is under way; the tap is then dropped.
    if (!action_) return;
    switch (*action_) {
        case ChallengeCellAction::Play:
            return Play();
        case ChallengeCellAction::Claim:
            return Claim();
        case ChallengeCellAction::Locked:
            // Every tap plays the feedback again from its start. The one cut short stops with it, since a
            // replayed state ends its earlier waiters and would send the lock to rest halfway through.
            feedback_.Stop();
            feedback_ = Start(PlayFeedbackAnimation());
            return;
    }
}

void ChallengeGraphics::Play() {
    PlaySfx(SoundNames::BUTTON);
    ChaosChallengeInfoGraphics::Open(entry_);
}

void ChallengeGraphics::Claim() {
    // Until the claim has been paid the cell does nothing, so a second tap can neither claim again nor open the
    // challenge over the rewards.
    action_.reset();
    claiming_ = Start(ClaimReward());
}

Routine ChallengeGraphics::ClaimReward() {
    const Task<> claim = chaosChallengeService_->TryToClaimChallenge(entry_.Id);
    animator->Play(ClaimAnimation);
    PlaySfx(SoundNames::CHALLENGECLAIM);
    if (characterGraphics_) characterGraphics_->PlayClaimReward();
    alert->setVisible(false);
    co_await UntilEnded(claim);
    // Said once it is true: a claim that failed leaves the cell as it was, to be tried again.
    if (co_await chaosChallengeService_->GetCurrentCharacterChaosChallengeStatus(entry_.Id) !=
        ChallengeStatus::Claimed) {
        // Puts back the look and the action of a Completed cell. Claim emptied action_, so without
        // this the cell would ignore further taps.
        animator->Play(ClaimIdleAnimation);
        Connect(ChallengeCellAction::Claim);
        co_return;
    }
    stateText->SetKey(ClaimedStateText);
    Connect(ChallengeCellAction::Play);
}

Routine ChallengeGraphics::PlayFeedbackAnimation() {
    lockedDisclaimerAnimator->Play(LockedFeedbackAnimation);
    PlaySfx(SoundNames::CHALLENGELOCKED);
    // Without this wait the idle state would replace the feedback straight away, and it would not
    // be seen.
    co_await CoroutineTools::WaitForAnimationToEnd(lockedDisclaimerAnimator, LockedFeedbackAnimation);
    lockedDisclaimerAnimator->Play(LockedIdleAnimation);
}

REGISTER_QML_TYPES(ChallengeCharacterGraphics, ChallengeGraphics, PackGraphics);

}  // namespace vellmoor
