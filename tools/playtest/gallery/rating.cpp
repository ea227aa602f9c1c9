#include "core/game_services.h"
#include "engagement/i_store_rating_service.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "support/hub_progress.h"
#include "support/remote_values.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

using namespace vellmoor;

namespace {

// The rating question as a returning player meets it: the campaign unlocks world 2 and then asks.
void ReachRatingQuestion(GameHarness& game) {
    SetRemoteValue("StoreRating", R"({"Active": true, "NumberOfSessionsRequired": 1, "MinimumSessionTime": "0d0h0m"})");
    game.Boot();
    SetHighscore(game, {.ReachedWorld = 2, .ViewedWorld = 1, .ReachedStage = -1});
    ReachCampaign(game);
    game.RunUntil([&] { return game.CanTap("ratingGoodButton"); }, "the rating question");
    game.Advance(0.3);
}

}  // namespace

GALLERY_SHOT_BEFORE_BOOT("rating-question") {
    ReachRatingQuestion(game);
}

// A middling answer leads here; its button opens the support mail.
GALLERY_SHOT_BEFORE_BOOT("rating-report-a-problem") {
    ReachRatingQuestion(game);
    game.Tap("ratingMidButton");
    game.RunUntil([&] { return game.CanTap("reportAProblemButton"); }, "the report-a-problem popup");
    game.Advance(0.3);
}

// The review prompt, which no flow of the game opens yet: here over the campaign screen.
GALLERY_SHOT("rating-review-prompt") {
    ReachCampaign(game);
    Get<IStoreRatingService>()->RequestNativeReview();
    game.RunUntil([&] { return game.CanTap("confirmationButton"); }, "the review prompt");
    game.Advance(0.3);
}
