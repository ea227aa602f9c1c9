#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "platform/records/json.h"
#include "platform/services/outside_services.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "quests/tutorial/tutorial_graphics.h"
#include "quests/tutorial/tutorial_sequence.h"
#include "support/hub_progress.h"
#include "support/player/campaign.h"
#include "ui/popups/loading_overlay_graphics.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

using namespace vellmoor;

namespace {

// A player who has reached world 5 repairs the game's files from the settings, which deletes every downloaded world,
// and starts a run there while the file store behaves so.
void StartWorldAfterRepair(GameHarness& game, ServiceMode fileStore) {
    constexpr int kWorld = 5;
    SetHighscore(game, {.ReachedWorld = kWorld, .ViewedWorld = kWorld});
    ReachCampaign(game);
    game.Tap("settingsButton");
    game.Tap("repairButton");
    OutsideServices::SetMode(OutsideService::FileStore, fileStore);
    game.RunUntil([&] { return game.CanTap("playButton"); }, "the title screen");
    ReachCampaign(game);
    game.Tap("startAdventureButton");
}

}  // namespace

// The back key on the campaign screen asks whether to leave the game.
GALLERY_SHOT("popup-exit") {
    ReachCampaign(game);
    game.Back();
}

// The same, with the download failing: the player is told why the run cannot start.
GALLERY_SHOT("popup-info") {
    // A failed download is logged as an error, archive by archive.
    game.IgnoreErrors("FileStore has failed|No data came|Could not fetch asset bundle");
    StartWorldAfterRepair(game, ServiceMode::Failure);
    game.RunUntil([] { return Get<IScreenFlowController>()->IsPopupOpen(Screens::GenericInfoPopup); },
                  "the word that the download failed");
}

// A card event asks before it is left with no card chosen: here the upgrade that a saved run's map offers.
GALLERY_SHOT("popup-confirmation") {
    ContinueSavedRun(game, {.pathsToStage = kCampOrUpgradeStage});
    game.Tap(PathTo(game, "UpgradeCard"));
    game.RunUntil([&] { return game.CanTap("leave"); }, "the upgrade");
    game.Tap("leave");
}

// The game asks this kind of question before it deletes a cloud account: here the player asks for that from the
// consent page of the settings.
GALLERY_SHOT("popup-question") {
    ReachCampaign(game);
    game.Tap("settingsButton");
    game.Tap("gdprButton");
    game.RunUntil([&] { return game.CanTap("deleteAccountButton"); }, "the consent page");
    game.Tap("deleteAccountButton");
    game.RunUntil([] { return Get<IScreenFlowController>()->IsPopupOpen(Screens::GenericYesNoConfirmationPopup); },
                  "the question");
}

// The cover that a purchase or a cloud save shows while it waits, opened over the campaign screen.
GALLERY_SHOT("popup-loading") {
    ReachCampaign(game);
    LoadingOverlayGraphics::Open(Localize("settings_restoring"));
}

// On a slow connection, the world is fetched again as its run starts.
GALLERY_SHOT("popup-downloading") {
    StartWorldAfterRepair(game, ServiceMode::Stall);
    game.RunUntil([] { return Get<IScreenFlowController>()->IsPopupOpen(Screens::DownloadingPopup); }, "the download");
    game.Advance(5);
}

GALLERY_SHOT("popup-settings") {
    ReachCampaign(game);
    game.Tap("settingsButton");
}

// The first start of the game, once it has loaded.
GALLERY_SHOT_BEFORE_BOOT("popup-consent") {
    game.Start();
    game.RunUntil([&] { return game.CanTap("acceptButton"); }, "the consent page");
}

// The consent page asked for again from the settings of the campaign screen.
GALLERY_SHOT("popup-consent-from-settings") {
    ReachCampaign(game);
    game.Tap("settingsButton");
    game.Tap("gdprButton");
    game.RunUntil([&] { return game.CanTap("acceptButton"); }, "the consent page");
}

// Over the title screen, where a new player meets it on consenting at the first start, with the whole text shown.
GALLERY_SHOT_BEFORE_BOOT("popup-welcome") {
    game.Start();
    game.RunUntil([&] { return game.CanTap("acceptButton"); }, "the consent page");
    game.Tap("acceptButton");
    game.RunUntil([&] { return game.CanTap("advanceButton"); }, "the welcome");
    game.Tap("advanceButton");
}

namespace {

// Steps until a tutorial is up and saves each of its pages, going on by its button.
void PageThroughTutorial(GameHarness& game) {
    game.RunUntil([&] { return game.CanTap("nextButton"); }, "the tutorial");
    for (int page = 1; game.Find<TutorialGraphics>("TutorialGraphics"); ++page) {
        game.Advance(1);
        GalleryShot::SavePage(game, QString::number(page));
        game.Tap("nextButton");
        game.Advance(0.5);
    }
}

}  // namespace

// A new player's first run, from consenting at the first start through the title screen's play button, opens with the
// lesson on the cards.
GALLERY_SHOT_BEFORE_BOOT("tutorial-first-fight") {
    game.Start();
    game.RunUntil([&] { return game.CanTap("acceptButton"); }, "the consent page");
    game.Tap("acceptButton");
    game.RunUntil([&] { return game.CanTap("advanceButton"); }, "the welcome");
    // The welcome shows the rest of its text before it lets the player go.
    const auto isWelcomeRead = [&] {
        if (game.CanTap("advanceButton")) game.Tap("advanceButton");
        return game.CanTap("playButton");
    };
    game.RunUntil(isWelcomeRead, "the title screen");
    game.Tap("playButton");
    PageThroughTutorial(game);
}

// The help of each of world 1's first three fights, asked for by its button in a saved run.
const bool kHelpShots = [] {
    const QStringList fights{"", "grumpcap_and_filch", "cudgel_nob_and_leafbat"};
    for (int battle = 0; battle < fights.size(); ++battle) {
        GalleryShot(QString("tutorial-help-%1").arg(battle + 1), true, [fight = fights[battle]](BattleHarness& game) {
            ContinueSavedRun(game, {.fight = fight.isEmpty() ? FirstFight(game, 1) : fight});
            game.Tap("help");
            PageThroughTutorial(game);
        });
    }
    return true;
}();

// The lessons that open a hero's first fights of world 1, for a player who has not had them: the swordsman's second
// fight, and the witch's first two, each a saved run continued from the title screen.
const bool kLessonShots = [] {
    struct Lesson {
        QString name;
        Character hero;
        QString fight;
        TutorialKey key;
    };
    const std::vector<Lesson> lessons{
        {"swordsman-intentions", Character::Swordsman, "grumpcap_and_filch", TutorialKey::SwordsmanEnemyIntention},
        {"witch-mana", Character::Witch, "", TutorialKey::WitchInitial},
        {"witch-combo", Character::Witch, "grumpcap_and_filch", TutorialKey::WitchCombo}};
    for (const Lesson& lesson : lessons) {
        GalleryShot("tutorial-" + lesson.name, true, [lesson](BattleHarness& game) {
            OpenSavedRun(game,
                         {.hero = lesson.hero, .fight = lesson.fight.isEmpty() ? FirstFight(game, 1) : lesson.fight});
            game.Await(Get<ITutorialService>()->ResetSeen(lesson.key));
            game.Tap("continueButton");
            PageThroughTutorial(game);
        });
    }
    return true;
}();

// Every page of every tutorial once, although several tutorials share a page.
// The gear's page, as its tutorial opens: once the hero wears an item.
GALLERY_SHOT("tutorial") {
    WearGear(game, ParseJson(R"([{"item": "Rookie_s_Armor", "tier": "Normal", "level": 3}])", "gear"));
    ReachCampaign(game);
    std::set<QString> saved;
    for (const auto& tutorial : BundleResources::LoadAllAssets<TutorialSequence>("tutorial-config/sequences")) {
        game.Await(TutorialGraphics::Open(tutorial, {}, true));
        for (const auto& page : tutorial->sequence) {
            game.Advance(1);
            if (saved.insert(page->AssetName()).second) GalleryShot::SavePage(game, page->AssetName());
            game.Tap("nextButton");
        }
    }
}
