#include "economy/i_credits.h"
#include "economy/i_energy_service.h"
#include "modes/chaos_challenge/ui/chaos_challenge_graphics.h"
#include "modes/i_chaos_challenge_service.h"
#include "platform/records/json.h"
#include "platform/system/files.h"
#include "playtest/gallery.h"
#include "support/hub_progress.h"
#include "support/player/campaign.h"
#include "support/player/player.h"
#include "ui/kit/scroll_view.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

void AwaitPacks(GameHarness& game) {
    game.RunUntil([&] { return !game.FindAll<ChaosChallengeGraphics>().empty(); }, "the challenge screen");
    const auto* screen = game.FindAll<ChaosChallengeGraphics>().at(0);
    game.RunUntil([&] { return screen->IsSetup(); }, "the packs");
    game.Advance(2);
}

// A hero who has reached world 3, with those challenges won, on the challenge screen.
void OpenChallenges(GameHarness& game, Character hero, const QStringList& won = {"1-1", "1-2"}) {
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 1240, "gallery");
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 85, "gallery");
    // A player this far on has met the training that unlocks energy: the rift shows its three counters.
    game.Await(Get<IEnergyService>()->UnlockEnergyWallet());
    Get<ICredits>()->SetCredits(Credits::Energy, Get<IEnergyService>()->GetMaxEnergy() - 1, "gallery");
    const auto progression = Get<IProgressionManager>();
    if (hero != progression->GetSelectedCharacter()) {
        game.Await(progression->UnlockCharacter(hero));
        game.Await(progression->SetSelectedCharacter(hero));
    }
    SetHighscore(game, {.ReachedWorld = 3, .ViewedWorld = 3, .ReachedStage = 2});
    const auto service = Get<IChaosChallengeService>();
    for (const QString& challenge : won) game.Await(service->TryToCompleteChallenge(challenge));
    game.OpenCampaign();
    game.Tap("challengeTab");
    AwaitPacks(game);
}

void ClaimFirst(GameHarness& game) {
    game.Tap("challenge1-1");
    game.RunUntil([&] { return game.CanTap("collectRewards"); }, "the rewards");
    game.Tap("collectRewards");
    game.RunUntil([] { return !Get<IScreenFlowController>()->IsPopupOpen(Screens::GenericRewardsPopup); }, "them");
    game.Advance(1);
}

// From the challenge screen: the first challenge, started by pointer from its info and played by the greedy player;
// the run's first battle, and what ends the run.
void PlayFirstChallenge(BattleHarness& game) {
    game.Tap("challenge1-1");
    game.RunUntil([&] { return game.CanTap("challengePlayButton"); }, "the challenge's info");
    game.Tap("challengePlayButton");
    Player player(game, Policy::Named("greedy", 1));
    player.PlayUntil(BattleHarness::CanAct);
    game.Advance(1);
    GalleryShot::SavePage(game, "battle");
    player.PlayUntil([] {
        const auto screenFlow = Get<IScreenFlowController>();
        return screenFlow->IsPopupOpen(Screens::EndRunRewardsPopup) ||
               screenFlow->IsPopupOpen(Screens::EndChallengeFinalPopup);
    });
    game.Advance(1.5);
    GalleryShot::SavePage(game, "end");
}

}  // namespace

// In the gear that a hero has on reaching world 3, the greedy player wins it, and the triumph ends the run.
GALLERY_SHOT("chaos-challenge-won") {
    const QString gear = ":/playtest/par_gear.json";
    WearGear(game, ParseJson(ReadWholeFile(gear), gear)["swordsman"]["3"]);
    OpenChallenges(game, Character::Swordsman, {});
    PlayFirstChallenge(game);
}

// With no gear, the greedy player loses it at its boss, and the summary of the run ends it.
GALLERY_SHOT("chaos-challenge-lost") {
    OpenChallenges(game, Character::Swordsman, {});
    PlayFirstChallenge(game);
}

// The packs of a swordsman at world 3: a claimed challenge, one to claim, one to play, the locks on those still to
// come; further down the packs that later worlds open; the claim's cheer.
GALLERY_SHOT("chaos-challenge") {
    OpenChallenges(game, Character::Swordsman);
    GalleryShot::SavePage(game, "claim");
    game.Tap("challenge1-1");
    game.Advance(0.4);
    GalleryShot::SavePage(game, "cheer");
    game.RunUntil([&] { return game.CanTap("collectRewards"); }, "the rewards");
    game.Tap("collectRewards");
    const auto* cell = game.Find<ChallengeGraphics>("challenge1-1");
    game.RunUntil([&] { return !cell->IsClaiming(); }, "the claim to be paid");
    game.Advance(1);
    GalleryShot::SavePage(game, "packs");
    auto* scroll = game.Find<ScrollView>("challengeScroll");
    scroll->SetOffset(scroll->MaxOffset());
    game.Advance(0.5);
    GalleryShot::SavePage(game, "locked");
}

// The witch at world 3, with two wins of her own to claim.
GALLERY_SHOT_BEFORE_BOOT("chaos-challenge-witch") {
    Harness::InstallDownloads();
    game.Boot();
    OpenChallenges(game, Character::Witch);
}

// A challenge before it is played, and one whose prize has been collected.
GALLERY_SHOT("chaos-challenge-info") {
    OpenChallenges(game, Character::Swordsman);
    ClaimFirst(game);
    game.Tap("challenge1-3");
    game.Advance(1);
    GalleryShot::SavePage(game, "unclaimed");
    game.Back();
    game.Advance(1);
    game.Tap("challenge1-1");
    game.Advance(1);
    GalleryShot::SavePage(game, "claimed");
}

}  // namespace vellmoor
