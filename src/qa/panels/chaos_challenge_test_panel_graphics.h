#pragma once

#include "core/constants/character.h"
#include "modes/chaos_challenge_data.h"
#include "platform/text/label.h"
#include "qa/panels/test_panel_graphics.h"
#include "ui/kit/scroll_view.h"

namespace vellmoor {

// One challenge for one hero: the challenge's id, the hero and the hero's status, with a button that claims the
// challenge's reward and one that opens its information popup. Only the selected hero's rows claim: the game claims
// for the selected hero alone.
class ChaosChallengeTestEntryGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, nameLabel)
    VIEW_REF(Label, heroLabel)
    VIEW_REF(Label, stateLabel)
    VIEW_REF(Button, claimRewardButton)
    VIEW_REF(Button, openInfoButton)

    // Reads the hero's status, then wires the buttons; a click before that does nothing.
    void Setup(ChaosChallengeEntry entry, Character character);
    Task<> SetLabels();
    const ChaosChallengeEntry& Entry() const { return entry_; }
    Character Hero() const { return character_; }
    // Set once the buttons are wired.
    bool IsSetUp() const { return isSetUp_; }

private:
    Routine SetUpRow();
    // Waits for the claim before it reads the status again.
    Routine ClaimReward(QString challengeId);
    Routine OpenInfo(ChaosChallengeEntry entry);
    Task<ChallengeStatus> GetChallengeStatus(QString challengeId, Character character);

    ChaosChallengeEntry entry_;
    Character character_ = Character::None;
    bool isSetUp_ = false;
};

// The testers' panel of the challenges: every challenge once for every playable hero, whether or not it is open to
// them, the first hero's first.
class ChaosChallengeTestPanelGraphics : public TestPanelGraphics {
    Q_OBJECT

public:
    static constexpr auto kArchive = "qa/panel/chaos-challenge";
    static constexpr auto kTemplate = "ChaosChallengeTestCanvas";

    static Task<> Open();

    VIEW_REF(QQmlComponent, testEntryTemplate)
    VIEW_REF(ScrollView, holder)

    // In the order made; filled once the configuration has loaded.
    const std::vector<Ref<ChaosChallengeTestEntryGraphics>>& Entries() const { return entries_; }

protected:
    void Setup() override;

private:
    Routine Fill();

    std::vector<Ref<ChaosChallengeTestEntryGraphics>> entries_;
};

}  // namespace vellmoor
