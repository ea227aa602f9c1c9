#include "engagement/survey/survey_dao.h"
#include "platform/services/settings.h"
#include "playtest/gallery.h"
#include "storage/i_database_service.h"
#include "support/remote_values.h"
#include "support/web_page_server.h"

namespace vellmoor {
namespace {

WebPageServer& Pages() {
    static WebPageServer server;
    return server;
}

// A live survey and a new edition of the news, both pages of a server on loopback.
void BootWithSurveyAndNews(GameHarness& game) {
    Settings::Set("hosts/survey", Pages().Host());
    Settings::Set("hosts/inbox", Pages().Host());
    SetRemoteValue("Survey", QString(R"({"Version": 2, "SurveyURL": "%1", "IsSurveyActive": true})")
                                 .arg(Pages().Url("/survey.html?player={1}")));
    SetRemoteValue("Inbox",
                   QString(R"({"Version": 3, "InboxURL": "%1", "RunsToActivate": 0})").arg(Pages().Url("/page.html")));
    game.Boot();
    // As after a run started under this survey.
    game.Await(GameDatabase()->InsertData(SurveyDao{.LastStartedRunSurveyVersion = 2, .HasStartedARun = true}));
}

void AwaitMenuButtons(GameHarness& game) {
    game.OpenMainMenu();
    game.RunUntil([&] { return game.CanTap("surveyButton") && game.CanTap("inboxButton"); }, "the menu's buttons");
    game.Advance(0.5);
}

// The engine draws a page on its own time, which stepped frames do not give it.
void AwaitPageDrawn(GameHarness& game, const QString& tag) {
    game.RunUntil([&] { return !game.Logged("[" + tag + "]URL Loaded").isEmpty(); }, "the page");
    GalleryShot::LetThePageDraw(game);
}

}  // namespace

// The title screen with the news, its badge lit, and the survey beside it.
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

GALLERY_SHOT_BEFORE_BOOT("survey-page") {
    BootWithSurveyAndNews(game);
    AwaitMenuButtons(game);
    game.Tap("surveyButton");
    game.Tap("goToSurveyButton");
    AwaitPageDrawn(game, "Survey");
}

GALLERY_SHOT_BEFORE_BOOT("inbox-page") {
    BootWithSurveyAndNews(game);
    AwaitMenuButtons(game);
    game.Tap("inboxButton");
    AwaitPageDrawn(game, "Inbox");
}

}  // namespace vellmoor
