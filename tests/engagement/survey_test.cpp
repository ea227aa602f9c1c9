#include "cloud/i_authentication_service.h"
#include "core/game_services.h"
#include "engagement/i_survey_service.h"
#include "engagement/main_menu_buttons.h"
#include "engagement/survey/survey_dao.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "storage/i_database_service.h"
#include "support/game_test.h"
#include "support/remote_values.h"
#include "support/sent_events.h"
#include "support/signed_in_account.h"
#include "support/web_page_server.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

// A host that no test serves: the rules never connect to it.
constexpr auto kHost = "http://127.0.0.1:9";
constexpr auto kPattern = "http://127.0.0.1:9/survey?version={0}&player={1}";

void UseSurvey(const QString& version, const QString& url) {
    SetRemoteValue("Survey",
                   QString(R"({"Version": %1, "SurveyURL": "%2", "IsSurveyActive": true})").arg(version, url));
}

SurveyDao Row(Harness& game) {
    return game.Await(SurveyDao::GetSurveyData(GameDatabase()));
}

bool ShouldShow(Harness& game) {
    return game.Await(Get<ISurveyService>()->ShouldShowSurvey());
}

class SurveyRules : public GameTest {
protected:
    void SetUp() override {
        Settings::Set("hosts/survey", kHost);
        UseSurvey("0.7", kPattern);
        Boot();
    }
};

// An account id is whatever the server sent: it stays one value of the address, and the page must be on the survey's
// own host, not the news inbox's.
TEST_F(SurveyRules, TheAccountIdStaysOneValueOfTheAddress) {
    GameServices::RegisterService<IAuthenticationService>(
        std::make_shared<SignedInAccount>(CloudSignIn::User{.id = "a&b=c#d e"}));
    EXPECT_EQ(Get<ISurveyService>()->GetFormattedSurveyUrl(),
              QString("http://127.0.0.1:9/survey?version=%1&player=a%26b%3Dc%23d%20e").arg(Application::Version()));
}

// The live survey is 0.7, a number that a single float holds only roughly: the stored 0.7 is the remote 0.7 on both
// sides, neither older nor newer.
TEST_F(SurveyRules, ShowOnlyAfterARunStartedWithTheLiveVersionUntilItIsAnswered) {
    struct Case {
        float answered;
        float startedWith;
        bool hasStarted;
        bool shown;
    };
    for (const auto& [answered, startedWith, hasStarted, shown] : {
             Case{0, 0, false, false},   // a fresh install
             {0, 0.7f, false, false},    // no run since the last answer
             {0, 0.7f, true, true},      //
             {0.5f, 0.7f, true, true},   // an older survey was answered
             {0.5f, 0.5f, true, false},  // the run was started under the older survey
             {0.7f, 0.7f, true, false},  // answered
             {0.8f, 0.8f, true, false},  // a later one answered, say before the value was lowered
         }) {
        SCOPED_TRACE(QString("answered %1, started with %2").arg(answered).arg(startedWith).toStdString());
        Await(GameDatabase()->InsertData(SurveyDao{.LastAnsweredVersion = answered,
                                                   .LastStartedRunSurveyVersion = startedWith,
                                                   .HasStartedARun = hasStarted}));
        EXPECT_EQ(ShouldShow(*this), shown);
    }
    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
    EXPECT_FALSE(ShouldShow(*this));
}

// A run start records the live version, the closed page answers it, and a later run start under the same version
// does not offer it again.
TEST_F(SurveyRules, ARunStartMakesTheVersionDueAndClosingThePageAnswersIt) {
    const auto survey = Get<ISurveyService>();
    EXPECT_FALSE(ShouldShow(*this));
    Await(survey->SetHasStartedARun());
    EXPECT_TRUE(ShouldShow(*this));
    Await(survey->SurveyAnsweredProcedure());
    const SurveyDao answered = Row(*this);
    EXPECT_EQ(answered.LastAnsweredVersion, 0.7f);
    EXPECT_FALSE(answered.HasStartedARun);
    EXPECT_FALSE(ShouldShow(*this));
    Await(survey->SetHasStartedARun());
    EXPECT_FALSE(ShouldShow(*this));
}

using SurveyRestart = RestartTest;

// The shipped value and settings, and each a remote value that cannot make a survey page or makes none live: the button
// stays away from the main menu, whose play button still works, even for a player whose run would make the survey due.
// The first is the control.
TEST_F(SurveyRestart, AnAddressOrVersionThatMakesNoPageHidesTheButtonAndTheGameGoesOn) {
    struct Case {
        const char* version;
        const char* url;
        const char* error = nullptr;
        const char* isActive = "true";
    };
    int launch = 0;
    for (const Case& survey : {
             Case{"0.7", kPattern},                                        // shown
             {nullptr, nullptr},                                           // as shipped, settings too
             {"0.7", kPattern, nullptr, "false"},                          // switched off
             {R"("seven")", kPattern},                                     // rejected with the whole remote value
             {"0.7", "", "The live survey has no address"},                //
             {"0.7", "http://127.0.0.1:9/survey?p={2}", "is no pattern"},  // a placeholder without an argument
             {"0.7", "http://127.0.0.1:9/survey?p={1", "is no pattern"},   //
             {"0.7", "/survey?p={1}"},                                     // relative
             {"0.7", "survey page {1}"},                                   //
             {"0.7", "https://elsewhere.example/survey?p={1}"},            // a host that the settings do not name
             {"0.7", "http://127.0.0.2:9/survey?p={1}"},                   // the news inbox's host
             {"0.7", "ftp://127.0.0.1:9/survey?p={1}"},                    //
         }) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(survey.version, survey.url, survey.isActive).toStdString());
        const bool isControl = launch == 0;
        options.dataFolder = folder.filePath(QString::number(launch++));
        Launch([&](GameHarness& game) {
            if (survey.version) {
                Settings::Set("hosts/survey", kHost);
                Settings::Set("hosts/inbox", "http://127.0.0.2:9");
                SetRemoteValue("Survey", QString(R"({"Version": %1, "SurveyURL": "%2", "IsSurveyActive": %3})")
                                             .arg(survey.version, survey.url, survey.isActive));
            }
            if (survey.error) game.ExpectError(survey.error);
            game.Boot();
            game.Await(
                GameDatabase()->InsertData(SurveyDao{.LastStartedRunSurveyVersion = 0.7f, .HasStartedARun = true}));
            EXPECT_EQ(ShouldShow(game), isControl);
            game.OpenMainMenu();
            AwaitMenuButtonsDecided(game);
            EXPECT_EQ(game.CanTap("surveyButton"), isControl);
            EXPECT_TRUE(game.CanTap("playButton"));
        });
    }
}

QString Screen() {
    return Get<IScreenFlowController>()->GetCurrentScreenName();
}

bool IsOpen(const char* popup) {
    return Get<IScreenFlowController>()->IsPopupOpen(popup);
}

// From the title screen into the first battle of a new run, as a returning player gets there, until the run has
// begun.
void StartARun(GameHarness& game) {
    const auto started = SentEvents("run_started").size();
    game.Tap("playButton");
    game.RunUntil([&] { return game.CanTap("startAdventureButton"); }, "the campaign");
    game.Tap("startAdventureButton");
    game.RunUntil([&] { return Screen() == Screens::CombatScene && SentEvents("run_started").size() > started; },
                  "the run");
}

// A survey page served by nginx on loopback, each launch a new start of the game on the same save.
class SurveyJourney : public RestartTest {
protected:
    // Starts the game on the title screen with that survey live, gives up the run that the last launch began, and
    // lets the buttons decide.
    void Title(GameHarness& game, const QString& version) {
        Settings::Set("hosts/survey", server.Host());
        UseSurvey(version, server.Url("/page.html?version={0}&player={1}"));
        game.OpenMainMenu();
        if (game.Find("ContinuePopup")) {
            game.Tap("abandonButton");
            game.Tap("question/confirmationButton");
            game.RunUntil([&] { return game.CanTap("playButton"); }, "the title screen");
        }
        AwaitMenuButtonsDecided(game);
    }

    WebPageServer server;
};

// Dismissing the offer leaves the button; going to the survey hides it, and closing its page, unanswered as it is,
// answers this version for good: later runs under it offer nothing, and a newer version is offered after a run.
TEST_F(SurveyJourney, OpensInTheWebViewAfterARunStartWhileNewAndNeverAgainForThatVersion) {
    Launch([&](GameHarness& game) {
        Title(game, "0.7");
        EXPECT_FALSE(game.Find("surveyButton"));
        StartARun(game);
    });
    Launch([&](GameHarness& game) {
        Title(game, "0.7");
        game.Tap("surveyButton");
        game.RunUntil([&] { return game.CanTap("goToSurveyButton"); }, "the offer");
        game.Back();
        game.RunUntil([&] { return !IsOpen(Screens::SurveyPopup) && game.CanTap("surveyButton"); }, "the offer to go");

        game.Tap("surveyButton");
        game.Tap("goToSurveyButton");
        EXPECT_FALSE(game.Find("surveyButton"));
        game.RunUntil([&] { return !game.Logged("[Survey]URL Loaded").isEmpty(); }, "the page");
        EXPECT_EQ(server.Requests().filter(".html"),
                  QStringList(QString("/page.html?version=%1&player=%2")
                                  .arg(Application::Version(), Get<IAuthenticationService>()->LoggedUser().Id())));
        EXPECT_TRUE(IsOpen(Screens::SurveyWebViewPopup));
        EXPECT_FALSE(IsOpen(Screens::SurveyPopup));
        game.Tap("webViewCloseButton");
        game.RunUntil([&] { return !IsOpen(Screens::SurveyWebViewPopup); }, "the page to close");
        EXPECT_FALSE(game.Find("surveyButton"));
        const SurveyDao answered = Row(game);
        EXPECT_EQ(answered.LastAnsweredVersion, 0.7f);
        EXPECT_FALSE(answered.HasStartedARun);
        EXPECT_EQ(SentEvents("survey_offered").size(), 2);
        EXPECT_EQ(SentEvents("survey_closed").size(), 1);
        EXPECT_EQ(SentEvents("survey_opened").size(), 1);
    });
    for (int again = 0; again < 2; ++again) {
        Launch([&](GameHarness& game) {
            Title(game, "0.7");
            EXPECT_FALSE(game.Find("surveyButton"));
            StartARun(game);
        });
    }
    // A newer survey is offered after the next run.
    Launch([&](GameHarness& game) {
        Title(game, "0.8");
        EXPECT_FALSE(game.Find("surveyButton"));
        StartARun(game);
    });
    Launch([&](GameHarness& game) {
        Title(game, "0.8");
        EXPECT_TRUE(game.CanTap("surveyButton"));
    });
}

// The back key leaves a page that is still loading, and the survey counts as answered all the same.
TEST_F(SurveyJourney, ClosingAPageThatNeverFinishesLoadingStillAnswersTheSurvey) {
    Launch([&](GameHarness& game) {
        Settings::Set("hosts/survey", server.Host());
        UseSurvey("2", server.Url("/slow.html?player={1}"));
        game.Boot();
        game.Await(GameDatabase()->InsertData(SurveyDao{.LastStartedRunSurveyVersion = 2, .HasStartedARun = true}));
        game.OpenMainMenu();
        AwaitMenuButtonsDecided(game);
        game.Tap("surveyButton");
        game.Tap("goToSurveyButton");
        game.RunUntil([&] { return IsOpen(Screens::SurveyWebViewPopup); }, "the page's popup");
        game.Advance(1);
        EXPECT_THAT(game.Logged("[Survey]URL Loaded"), testing::IsEmpty());
        game.Back();
        game.RunUntil([&] { return !IsOpen(Screens::SurveyWebViewPopup); }, "the page to close");
        EXPECT_EQ(Row(game).LastAnsweredVersion, 2);
        EXPECT_FALSE(game.Find("surveyButton"));
    });
}

}  // namespace
}  // namespace vellmoor
