#include "engagement/survey/survey_dao.h"
#include "platform/services/settings.h"
#include "playtest/gallery.h"
#include "storage/i_database_service.h"
#include "support/remote_values.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

// A live survey and a new edition of the news, on a host that the settings allow; nothing connects to it here.
void BootWithSurveyAndNews(GameHarness& game) {
    Settings::Set("hosts/survey", "http://127.0.0.1:9");
    Settings::Set("hosts/inbox", "http://127.0.0.1:9");
    SetRemoteValue("Survey",
                   R"({"Version": 2, "SurveyURL": "http://127.0.0.1:9/survey?p={1}", "IsSurveyActive": true})");
    SetRemoteValue("Inbox", R"({"Version": 3, "InboxURL": "http://127.0.0.1:9/inbox.html", "RunsToActivate": 0})");
    game.Boot();
    // As after a run started under this survey.
    game.Await(GameDatabase()->InsertData(SurveyDao{.LastStartedRunSurveyVersion = 2, .HasStartedARun = true}));
}

void AwaitMenuButtons(GameHarness& game) {
    game.OpenMainMenu();
    game.RunUntil([&] { return game.CanTap("surveyButton") && game.CanTap("inboxButton"); }, "the menu's buttons");
    game.Advance(0.5);
}

}  // namespace

// The title screen with the news, its badge lit, and the survey under the settings.
GALLERY_SHOT_BEFORE_BOOT("main-menu-survey-inbox") {
    BootWithSurveyAndNews(game);
    AwaitMenuButtons(game);
}

GALLERY_SHOT_BEFORE_BOOT("survey-offer") {
    BootWithSurveyAndNews(game);
    AwaitMenuButtons(game);
    game.Tap("surveyButton");
    game.RunUntil([&] { return game.CanTap("goToSurveyButton"); }, "the offer");
    game.Advance(0.3);
}

}  // namespace vellmoor
