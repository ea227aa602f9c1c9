#pragma once

#include "modes/chaos_challenge_data.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/assets/picture.h"
#include "platform/text/label.h"
#include "ui/kit/button.h"

namespace vellmoor {

class IChaosChallengeService;

// The figure beside the packs, who cheers at each claim.
class ChallengeCharacterGraphics : public View {
    Q_OBJECT

public:
    static constexpr auto ClaimRewardAnimation = "Mercenary_Purchase";

    VIEW_REF(Figure, charAnimator)

    void PlayClaimReward();
};

// What a challenge's cell does when it is tapped.
NAMED_ENUM(ChallengeCellAction, Play, Claim, Locked);

// One challenge of a pack: its picture with its stars, and one button that opens it, claims its reward or says that
// it is still locked.
class ChallengeGraphics : public View {
    Q_OBJECT

public:
    static constexpr auto ClaimStateText = "bounty_claim_text";
    static constexpr auto ClaimedStateText = "bounty_claimed_text";
    static constexpr auto IdleAnimation = "Initial_Idle";
    static constexpr auto ClaimIdleAnimation = "Mission_Claim_Idle";
    static constexpr auto ClaimedAnimation = "Mission_Claimed";
    static constexpr auto ClaimAnimation = "Mission_Claim_Clicked";
    static constexpr auto UnlockingAnimation = "Mission_Lock_Unlock";
    static constexpr auto LockedIdleAnimation = "Mission_Lock_Idle";
    static constexpr auto LockedFeedbackAnimation = "Mission_Lock_Loockedfeedback";
    static constexpr auto PersistentDataKeyFormat = "challenge_%1_has_seen_unlock";

    VIEW_REF(Picture, challengeImage)
    VIEW_REF(Button, button)
    VIEW_REF(Animator, baseButtonAnimator)
    VIEW_REF(Label, stateText)
    VIEW_LIST(QQuickItem, stars)
    VIEW_REF(QQuickItem, alert)
    VIEW_REF(Animator, animator)
    // The chained cover of a locked challenge, which its animator shakes and breaks.
    VIEW_REF(QQuickItem, lockOverlay)
    VIEW_REF(Animator, lockedDisclaimerAnimator)

    // Runs on by itself, and ends with the cell.
    void Setup(ChaosChallengeEntry entry, ChallengeStatus status, ChallengeCharacterGraphics* figure);

    const QString& ChallengeId() const { return entry_.Id; }
    bool IsSetup() const { return isSetup_; }
    // What a tap does now; nothing while a claim is under way.
    std::optional<ChallengeCellAction> Action() const { return action_; }
    bool IsClaiming() const { return claiming_.IsRunning(); }

private:
    Routine SetupCell(ChallengeStatus status);
    void SetChallengeUnlockedVisualState(ChallengeStatus status);
    void SetChallengeLockedVisualState();
    void UpdateLockedState(bool locked);
    void TryToAnimateUnlock();
    void ShowStars(bool shown);
    void Connect(ChallengeCellAction action);
    void OnTap();
    void Play();
    void Claim();
    Routine ClaimReward();
    Routine PlayFeedbackAnimation();
    QString PersistenceKey() const { return QString(PersistentDataKeyFormat).arg(entry_.Id); }

    ChaosChallengeEntry entry_;
    Ref<IChaosChallengeService> chaosChallengeService_;
    QPointer<ChallengeCharacterGraphics> characterGraphics_;
    std::optional<ChallengeCellAction> action_;
    RoutineHandle claiming_;
    RoutineHandle feedback_;
    bool isSetup_ = false;
};

// One pack: its title over its challenges, or a lock with the reason it is closed.
class PackGraphics : public View {
    Q_OBJECT

public:
    static constexpr auto lockedLocalizationKey = "bounty_unlock_pack_text";
    static constexpr auto comingSoonLocalizationKey = "bounty_coming_soon_text";

    VIEW_REF(Label, packTitleText)
    VIEW_REF(Label, lockedText)
    VIEW_REF(QQuickItem, challengeParent)
    VIEW_REF(QQuickItem, lockImage)
    VIEW_REF(QQuickItem, sectionLock)

    // True when the pack is open and the selected hero has a challenge in it still to claim.
    Task<bool> Setup(Ref<ChaosChallengePackConfig> pack, ChallengeCharacterGraphics* figure);
    void UpdateLockedComponents(bool locked);

    const QString& PackId() const { return packId_; }
    bool IsLocked() const { return lockImage->isVisible(); }
    const std::vector<Ref<ChallengeGraphics>>& Cells() const { return cells_; }

private:
    QString packId_;
    std::vector<Ref<ChallengeGraphics>> cells_;
};

}  // namespace vellmoor
