#include "core/game_services.h"
#include "playtest/gallery.h"
#include "quests/i_quest_service_wrapper.h"
#include "quests/quest_config.h"
#include "quests/quests_popup_graphics.h"
#include "run/i_progression_manager.h"

using namespace vellmoor;

// A player back on the hub from world 2 with a boss and an adventure behind them today: the daily quests, a claim
// with its fame in flight, a chest that is still out of reach, an opened one, and the weekly quests.
GALLERY_SHOT("quests") {
    game.OpenMainMenu();
    const auto progression = Get<IProgressionManager>();
    game.Await(progression->UpdateRunHighscore(progression->GetSelectedCharacter(), {2, 2, 1}));
    const auto quests = Get<IQuestServiceWrapper>();
    quests->RaiseEvent(QuestObjectiveEnum::NewAdventure, 2);
    quests->RaiseEvent(QuestObjectiveEnum::DefeatBoss);
    quests->RaiseEvent(QuestObjectiveEnum::DefeatMiniboss);
    game.OpenCampaign();
    game.Advance(1);
    GalleryShot::SavePage(game, "button");

    game.Tap("questButton");
    game.RunUntil([&] { return game.CanTap("QuestsPopup/tab1"); }, "the quests popup");
    game.Advance(1);
    GalleryShot::SavePage(game, "daily");

    auto* popup = game.Find<QuestsPopupGraphics>("QuestsPopup");
    bool isFirst = true;
    for (const auto& row : popup->Rows(QuestType::Daily)) {
        if (row->GetQuest()->GetQuestClaimStatus() != ClaimStatus::Completed) continue;
        game.Tap(row->claimButton);
        game.Advance(0.5);
        if (std::exchange(isFirst, false)) GalleryShot::SavePage(game, "claim");
        game.Advance(3);
    }
    GalleryShot::SavePage(game, "claimed");

    game.Tap(popup->Milestones().back()->button);
    game.Advance(0.3);
    GalleryShot::SavePage(game, "chest-tooltip");
    game.TapAt(popup->timerText->mapToScene({10, 10}));
    game.Advance(0.3);

    game.Tap(popup->Milestones().front()->button);
    game.RunUntil([&] { return game.CanTap("GenericRewardsPopup/collectRewards"); }, "the chest's rewards");
    game.Advance(1);
    GalleryShot::SavePage(game, "chest-rewards");
    game.Tap("GenericRewardsPopup/collectRewards");
    game.Advance(2);
    GalleryShot::SavePage(game, "chest-opened");

    game.Tap("QuestsPopup/tab1");
    game.Advance(1);
    GalleryShot::SavePage(game, "weekly");
}
