#pragma once

#include "cards/card_list.h"
#include "modes/chaos_challenge_data.h"
#include "platform/assets/picture.h"
#include "platform/text/label.h"
#include "ui/popups/popup_graphics.h"

Q_MOC_INCLUDE("economy/rewards/generic_reward_spawner.h")

namespace vellmoor {

class GenericRewardSpawner;

// The button of the info popup that shows the challenge's starting deck in the deck viewer, with its count.
class ChallengeDeckButtonGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, button)
    VIEW_REF(Label, countText)

    void SetupView(CardList cards);
    const CardList& Cards() const { return cards_; }

private:
    void OnCreate() override;

    CardList cards_;
};

// The popup "ChaosChallengeInfoPopup": one challenge's texts and picture, the selected hero's fixed starting deck and
// what winning it pays, marked once the hero has collected it. Play checks that the challenge's world is on the
// device, downloading it if need be, and starts the run once.
class ChaosChallengeInfoGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    static constexpr auto popupName = "ChaosChallengeInfoPopup";
    static constexpr auto titleLocalizationKeyFormat = "bounty_W%1_%2_title";
    static constexpr auto descriptionLocalizationKeyFormat = "bounty_W%1_%2_description";
    static constexpr auto conditionsLocalizationKeyFormat = "bounty_W%1_%2_conditions";

    // Does nothing while a popup of this kind is open or on its way.
    static Task<> Open(ChaosChallengeEntry entry);

    VIEW_REF(GenericRewardSpawner, rewardSpawner)
    VIEW_REF(Label, titleText)
    VIEW_REF(Label, descriptionText)
    VIEW_REF(Label, effectsText)
    VIEW_REF(Picture, challengeImage)
    VIEW_REF(Button, playButton)
    VIEW_REF(ChallengeDeckButtonGraphics, deckViewerGenericGraphics)

    const ChaosChallengeEntry& Entry() const { return challengeEntry_; }
    bool AreRewardsCollected() const { return rewardsCollected_; }
    bool IsViewSetup() const { return isViewSetup_; }
    // The keys of the title, the description and the conditions: challenge 2-3 reads "bounty_W02_03_title".
    static std::optional<QStringList> TextKeys(const QString& challengeId);

private:
    void CloseablePopupAfterOpeningSetup() override;
    void OnDestroy() override;
    void SetupTexts();
    Routine SetupView();
    void TryStartChallenge();
    Routine StartChallenge();

    static inline bool wasOpened_ = false;

    ChaosChallengeEntry challengeEntry_;
    bool rewardsCollected_ = false;
    bool isViewSetup_ = false;
    bool isStarting_ = false;
};

}  // namespace vellmoor
