/*
 * Opens the cloud save conflict popup and the cloud save messages on a test screen flow and checks
 * what the player reads and when each task completes. The conflict tests build two differing
 * saves, open the popup on them and compare label texts with figures worked out from the same
 * constants. A panel is read through Panel, which waits for its content, and then Figures, which
 * copies the texts for later comparison. The message test drives CloudSaveUiManager directly, with
 * no conflict behind it.
 */
#include "../ui/flow_test.h"
#include "cloud/cloudsave/ui/cloud_save_ui_manager.h"
#include "cloud/cloudsave/ui/conflict_resolver_graphics.h"
#include "content/localization/i_localization.h"
#include "run/character_campaign_progression_dao.h"
#include "run/progression_config.h"
#include "support/cloud_saves.h"

namespace vellmoor {
namespace {

// The harness's clock stands at 10:00 UTC on 4 March 2026, and so does the device's time zone.
constexpr qint64 kTenOClock = 1772618400;

// The two saves differ in every figure, so a panel that read the wrong file would fail the
// comparison. Neither is ahead throughout: this device has more runs and coins, the other more
// gems and the later play time.
const SaveFigures kThisDevice = {.startedRuns = 37,
                                 .best = {.ReachedWorld = 3, .ViewedWorld = 3, .ReachedStage = 9},
                                 .coins = 12480,
                                 .gems = 85,
                                 .lastPlayed = kTenOClock - 3 * 3600};
const SaveFigures kOtherDevice = {.startedRuns = 12,
                                  .best = {.ReachedWorld = 2, .ViewedWorld = 2, .ReachedStage = 4},
                                  .coins = 3250,
                                  .gems = 410,
                                  .lastPlayed = kTenOClock - 600};

class CloudSaveScreens : public FlowTest {
protected:
    SaveDataGraphics& Panel(const QString& name) {
        // A panel can exist before its labels are filled in, so finding it is not enough. The
        // reference is good only while the popup keeps that panel.
        RunUntil([&] { return Find<SaveDataGraphics>(name) && Find<SaveDataGraphics>(name)->IsFilledIn(); }, name);
        return *Find<SaveDataGraphics>(name);
    }

    static QStringList Figures(const SaveDataGraphics& panel) {
        // The tests index into this order: 1 is the adventures, 2 the best battle.
        return {panel.lastPlayLabel->Text(), panel.playerAdventuresLabel->Text(), panel.highscoreLabel->Text(),
                panel.coinsLabel->Text(), panel.gemsLabel->Text()};
    }
};

QString Best(int world, int battle) {
    return QString("World %1 \n Battle %2").arg(world).arg(battle);
}

// Each side is read from its own file, and the choice counts only once it is confirmed.
TEST_F(CloudSaveScreens, ShowBothSavesFromTheirOwnFilesAndSettleOnlyOnAConfirmedChoice) {
    const auto saves = MakeConflictingSaves(*this, kThisDevice, kOtherDevice);
    // The task stays open while the popup is up; its result is the settled conflict, awaited at
    // the end.
    const Task<SaveConflict> answer = ConflictResolverGraphics::Open(ConflictOf(saves));
    const QStringList local = Figures(Panel("localSave"));
    const QStringList cloud = Figures(Panel("remoteSave"));
    const auto progression = Get<IProgressionManager>()->GetProgressionConfig(CombatModeType::Standard);
    // Ten o'clock less three hours gives 7:00:00, with no leading zero. The label shows a battle,
    // not the saved stage, so stage 9 of world 3 goes through the progression config first.
    EXPECT_EQ(local, (QStringList{"04/03/2026 7:00:00", "37", Best(3, progression->GetBattleIndexForWorld(3, 9)),
                                  "12,480", "85"}));
    EXPECT_EQ(cloud, (QStringList{"04/03/2026 9:50:00", "12", Best(2, progression->GetBattleIndexForWorld(2, 4)),
                                  "3,250", "410"}));
    EXPECT_NE(local[2], cloud[2]);
    EXPECT_TRUE(Find("localSave/localSide") && !Find("localSave/cloudSide"));
    EXPECT_TRUE(Find("remoteSave/cloudSide") && !Find("remoteSave/localSide"));

    // The back key offers to quit, and the conflict stays behind the question.
    PressBack();
    EXPECT_EQ(Popups(), "CloudSaveConflictPopup ExitGamePopup");
    Tap("denyButton");
    Settle();
    EXPECT_EQ(Popups(), "CloudSaveConflictPopup");

    // Declining, by the back key or the button, leads back to both choices.
    for (const bool byBackKey : {true, false}) {
        // The second round starts from the popup the first one left, so it also shows that a
        // declined choice can be made again.
        Tap("localSave/choose");
        EXPECT_EQ(Figures(Panel("chosenSave")), local);
        EXPECT_TRUE(Find("chosenSave/localSide") && !Find("chosenSave/cloudSide"));
        byBackKey ? PressBack() : Tap("decline");
        Settle();
        EXPECT_EQ(Popups(), "CloudSaveConflictPopup");
        EXPECT_FALSE(answer.IsCompleted());
    }

    // The local side was declined last, so taking the remote one shows that the earlier pick
    // leaves no trace in the result.
    Tap("remoteSave/choose");
    EXPECT_EQ(Figures(Panel("chosenSave")), cloud);
    EXPECT_TRUE(Find("chosenSave/cloudSide"));
    Tap("chosenSave/choose");
    const SaveConflict solution = Await(answer);
    ASSERT_TRUE(solution);
    // The solution still reports the conflict, but now counts as resolvable because it carries a
    // chosen side.
    EXPECT_TRUE(solution->HasConflict() && solution->IsAutoResolvable());
    EXPECT_EQ(solution->Local(), saves.local);
    EXPECT_EQ(solution->Remote(), saves.remote);
    EXPECT_EQ(solution->Chosen(), saves.remote);
    ExpectIdle();
}

TEST_F(CloudSaveScreens, ASaveWithoutProgressShowsNoneOfIt) {
    ExpectError("World counting starts from 1");
    const auto saves = MakeConflictingSaves(*this, kThisDevice, kOtherDevice);
    // Cleared after the saves are made, so the local side loses its progress and shows 0
    // adventures instead of 37.
    Await(GameDatabase()->ClearTable<ProgressionDao>());
    Await(GameDatabase()->ClearTable<CharacterCampaignProgressionDao>());
    ConflictResolverGraphics::Open(ConflictOf(saves));
    const QStringList local = Figures(Panel("localSave"));
    EXPECT_EQ(local[1], "0");
    EXPECT_EQ(local[2], Best(0, 0));
}

// The word that the link worked waits for the player; every other message only has to be up. A message that comes
// during a change of screen, as one on a sign-in the player did not stay for may, waits for it and shows after.
TEST_F(CloudSaveScreens, OnlyTheSuccessMessageWaitsForThePlayer) {
    const auto localization = Get<ILocalization>();
    const auto screens = std::make_shared<CloudSaveUiManager>(localization);
    const Task<> success = screens->OnAuthenticationSuccess();
    RunUntil([&] { return CanTap("okButton"); }, "the message");
    EXPECT_EQ(Find<Label>("infoText")->Text(), localization->Get("cloudsave_success_description"));
    Advance(2);
    EXPECT_FALSE(success.IsCompleted());
    Tap("okButton");
    Await(success);
    ExpectIdle();

    // A function rather than a task, because each message is raised afresh in both passes. A null
    // text marks the case that must show no popup.
    struct Message {
        std::function<Task<>()> show;
        QString text;
    };
    const std::vector<Message> messages = {
        {[&] { return screens->OnAuthenticationFailed(); }, localization->Get("cloudsave_link_failed_description")},
        {[&] { return screens->OnSyncFailed(SaveSyncResult(SaveSyncResultError::NoInternet)); },
         localization->Get("disconnected_popup")},
        {[&] { return screens->OnSyncFailed(SaveSyncResult(SaveSyncResultError::None)); }, {}},
    };
    for (const bool duringAChange : {false, true})
        for (const auto& [show, text] : messages) {
            SCOPED_TRACE(duringAChange ? "during a change of screen" : "on a screen");
            // Pushes whichever screen is not current, so that a change really happens, and leaves
            // it unawaited so that the message arrives in the middle of it. The empty task of the
            // other pass already counts as completed.
            const Task<> change = duringAChange
                                      ? flow->PushScreen(flow->GetCurrentScreenName() == "First" ? "Second" : "First")
                                      : Task<>();
            // Returns while the message is still up: the button is tapped only further down.
            Await(show());
            Settle();
            EXPECT_TRUE(change.IsCompleted());
            EXPECT_EQ(Popups(), text.isNull() ? "" : "GenericInfoPopup");
            if (text.isNull()) continue;
            EXPECT_EQ(Find<Label>("infoText")->Text(), text);
            Tap("okButton");
            ExpectIdle();
        }

    Await(screens->LockInteraction());
    EXPECT_EQ(Popups(), "LoadingOverlay");
    Await(screens->UnlockInteraction());
    ExpectIdle();
}

}  // namespace
}  // namespace vellmoor
