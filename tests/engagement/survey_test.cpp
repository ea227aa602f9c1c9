#include "cloud/i_authentication_service.h"
#include "engagement/i_survey_service.h"
#include "engagement/main_menu_buttons.h"
#include "engagement/survey/survey_dao.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "storage/i_database_service.h"
#include "support/game_test.h"
#include "support/remote_values.h"

namespace vellmoor {
namespace {

// A host that no test serves: the rules never connect to it.
constexpr auto kHost = "http://127.0.0.1:9";
constexpr auto kPattern = "http://127.0.0.1:9/survey?version={0}&player={1}";

void UseSurvey(const QString& version, const QString& url, bool isActive = true) {
    SetRemoteValue("Survey", QString(R"({"Version": %1, "SurveyURL": "%2", "IsSurveyActive": %3})")
                                 .arg(version, url, isActive ? "true" : "false"));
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
             {0, 0.7f, false, false},    // answered since the run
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
    EXPECT_EQ(survey->GetFormattedSurveyUrl(),
              QString("http://127.0.0.1:9/survey?version=%1&player=%2")
                  .arg(Application::Version(), Get<IAuthenticationService>()->LoggedUser().Id()));
}

using SurveyRestart = RestartTest;

// Each a remote value that cannot make a survey page: the button stays away from the main menu, whose play button
// still works, even for a player whose run would make the survey due.
TEST_F(SurveyRestart, AnAddressOrVersionThatMakesNoPageHidesTheButtonAndTheGameGoesOn) {
    struct Case {
        const char* version;
        const char* url;
        const char* error;
    };
    int launch = 0;
    for (const auto& [version, url, error] : {
             Case{R"("seven")", kPattern, nullptr},                        // rejected with the whole remote value
             {"0.7", "", "The live survey has no address"},                //
             {"0.7", "http://127.0.0.1:9/survey?p={2}", "is no pattern"},  // a placeholder without an argument
             {"0.7", "http://127.0.0.1:9/survey?p={1", "is no pattern"},   //
             {"0.7", "/survey?p={1}", nullptr},                            // relative
             {"0.7", "survey page {1}", nullptr},                          //
             {"0.7", "https://elsewhere.example/survey?p={1}", nullptr},   // a host that the settings do not name
             {"0.7", "ftp://127.0.0.1:9/survey?p={1}", nullptr},           //
         }) {
        SCOPED_TRACE(url);
        options.dataFolder = folder.filePath(QString::number(launch++));
        Launch([&](GameHarness& game) {
            Settings::Set("hosts/survey", kHost);
            SetRemoteValue("Survey",
                           QString(R"({"Version": %1, "SurveyURL": "%2", "IsSurveyActive": true})").arg(version, url));
            if (error) game.ExpectError(error);
            game.Boot();
            game.Await(
                GameDatabase()->InsertData(SurveyDao{.LastStartedRunSurveyVersion = 0.7f, .HasStartedARun = true}));
            EXPECT_FALSE(ShouldShow(game));
            game.OpenMainMenu();
            AwaitMenuButtonsDecided(game);
            EXPECT_FALSE(game.CanTap("surveyButton"));
            EXPECT_TRUE(game.CanTap("playButton"));
        });
    }
}

}  // namespace
}  // namespace vellmoor
