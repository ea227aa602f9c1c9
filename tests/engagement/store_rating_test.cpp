#include "analytics/i_session_time_tracker_service.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/game_services.h"
#include "engagement/i_store_rating_service.h"
#include "engagement/rating/store_rating_dao.h"
#include "engagement/rating/store_rating_remote_config.h"
#include "engagement/rating/store_rating_service.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "platform/async/time.h"
#include "platform/services/device.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"
#include "storage/system_dao.h"
#include "support/game_test.h"
#include "support/hub_progress.h"
#include "support/remote_values.h"
#include "support/sent_events.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

const QString kStorePage = "https://store.example:8443/store/apps/details?id=com.halvik.dadovudad.rpg.vellmoor";

// The prompt may open after a world unlock from the first session on, whatever the play time.
void AllowRating(int sessions = 1, const QString& playTime = "0d0h0m", bool active = true) {
    SetRemoteValue("StoreRating",
                   QString(R"({"Active": %1, "NumberOfSessionsRequired": %2, "MinimumSessionTime": "%3"})")
                       .arg(active ? "true" : "false")
                       .arg(sessions)
                       .arg(playTime));
}

Ref<IScreenFlowController> Flow() {
    return Get<IScreenFlowController>();
}

bool IsRatingOpen() {
    return Flow()->IsPopupOpen(Screens::RatingPopup);
}

QStringList OpenedLinks() {
    QStringList links;
    for (const QUrl& url : Device::OpenedUrls()) links << url.toString(QUrl::FullyEncoded);
    return links;
}

// The player comes back from a run in which the swordsman reached `world`, and enters the campaign from the main
// menu, where the world is unlocked before their eyes. Gives once the campaign has asked, or had its chance to.
void ReturnHavingReached(GameHarness& game, int world) {
    game.OpenMainMenu();
    SetHighscore(game, {.ReachedWorld = world, .ViewedWorld = world - 1, .ReachedStage = -1});
    game.Tap("playButton");
    game.RunUntil([&] { return IsRatingOpen() || game.CanTap("startAdventureButton"); }, "the campaign");
    game.Advance(2);
}

void AnswerAndSettle(GameHarness& game, const QString& button) {
    game.Tap(button);
    game.Advance(1);
}

// The once-a-session rule over three launches: a prompt closed unanswered does not come back in its session but in
// the next one, and the good answer, kept in the synced save, ends the asking for good.
using StoreRatingLaunches = RestartTest;

TEST_F(StoreRatingLaunches, AWorldUnlockAsksOnceASessionUntilTheGoodAnswer) {
    Launch([](GameHarness& game) {
        AllowRating();
        ReturnHavingReached(game, 2);
        ASSERT_TRUE(IsRatingOpen());
        game.Back();
        game.Advance(1);
        EXPECT_FALSE(IsRatingOpen());
        EXPECT_EQ(SentEvents("review_asked").size(), 1);
        EXPECT_EQ(LastSent("review_asked")["answer"].toString(), "null");
        EXPECT_TRUE(Device::OpenedUrls().isEmpty());

        ReturnHavingReached(game, 3);
        EXPECT_FALSE(IsRatingOpen());
    });
    Launch([](GameHarness& game) {
        Settings::Set(StoreRatingService::StorePageHostSetting, "store.example:8443");
        ReturnHavingReached(game, 4);
        ASSERT_TRUE(IsRatingOpen());
        AnswerAndSettle(game, "ratingGoodButton");
        EXPECT_FALSE(IsRatingOpen());
        EXPECT_EQ(OpenedLinks(), QStringList{kStorePage});
        EXPECT_EQ(LastSent("review_asked")["answer"].toString(), "positive");
        EXPECT_TRUE(game.Await(StoreRatingDao::GetData()).HasChosenGoodRating);
        EXPECT_EQ(Flow()->GetPopupCount(), 0);
    });
    Launch([](GameHarness& game) {
        ReturnHavingReached(game, 5);
        EXPECT_FALSE(IsRatingOpen());
        EXPECT_EQ(SentEvents("review_asked").size(), 2);
    });
}

using StoreRating = GameTest;

struct LowAnswer {
    const char* button;
    const char* origin;
    const char* answer;
};

class StoreRatingLowAnswers : public GameTest, public testing::WithParamInterface<LowAnswer> {};

// A bad or middling answer offers the support mail, which opens with the content version and says where it came
// from. The answer is reported once the report-a-problem popup is up.
TEST_P(StoreRatingLowAnswers, LeadToTheSupportMail) {
    AllowRating();
    ReturnHavingReached(*this, 2);
    Tap(GetParam().button);
    RunUntil([] { return !SentEvents("review_asked").isEmpty(); }, "the answer");
    EXPECT_EQ(Flow()->GetTopPopupName(), Screens::ReportAProblemPopup);
    EXPECT_EQ(LastSent("review_asked")["answer"].toString(), GetParam().answer);
    EXPECT_TRUE(Device::OpenedUrls().isEmpty());

    Tap("reportAProblemButton");
    RunUntil([] { return !Device::OpenedUrls().isEmpty(); }, "the mail");
    Advance(1);
    EXPECT_EQ(Flow()->GetPopupCount(), 0);
    ASSERT_EQ(Device::OpenedUrls().size(), 1);
    const QUrl mail = Device::OpenedUrls().front();
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), "support@vellmoor.example");
    const QString body = QUrlQuery(mail).queryItemValue("body", QUrl::FullyDecoded);
    EXPECT_TRUE(body.contains(QRegularExpression("\nContent version:\n(Local|Remote) Datasheet\n\n\\d+\\.\\d+")))
        << body.toStdString();
    EXPECT_TRUE(body.endsWith(QString("\nOrigin: ") + GetParam().origin + "\n")) << body.right(40).toStdString();
    EXPECT_FALSE(Await(StoreRatingDao::GetData()).HasChosenGoodRating);
}

INSTANTIATE_TEST_SUITE_P(, StoreRatingLowAnswers,
                         testing::Values(LowAnswer{"ratingBadButton", "review -1", "negative"},
                                         LowAnswer{"ratingMidButton", "review 0", "neutral"}));

// A popup in front keeps the prompt waiting, and each pop starts a retry of its own that waits half a second. Two
// pops close together bring one prompt only: the second retry, which ends after the prompt has come and gone, lets
// go rather than open it again.
TEST_F(StoreRating, PopupsInFrontDelayThePromptWhichOpensOnce) {
    AllowRating();
    Boot();
    OpenCampaign();
    GenericInfoPopupGraphics::Open("first");
    Await(ConfirmationPopupGraphics::Open("second", [] {}));
    Advance(0.5);
    Await(Get<IStoreRatingService>()->TryStartRatingProcess({.HasUnlockedANewWorld = true}));
    EXPECT_FALSE(IsRatingOpen());

    // One that opens while the retry waits keeps it waiting.
    Back();
    Advance(0.3);
    PopupExitGameGraphics::Open();
    Advance(0.5);
    EXPECT_FALSE(IsRatingOpen());

    const double closing = Time::RealNow();
    Back();
    Advance(0.45);
    Tap("okButton");
    EXPECT_FALSE(IsRatingOpen());
    RunUntil(IsRatingOpen, "the prompt", 0.5);
    // The closing animation, then the half second.
    EXPECT_NEAR(Time::RealNow() - closing, 0.66, 0.05);
    EXPECT_EQ(Flow()->GetPopupCount(), 1);

    RunUntil([&] { return CanTap("ratingGoodButton"); }, "the answers");
    Tap("RatingPopup/closeButton");
    Advance(2);
    EXPECT_FALSE(IsRatingOpen());
    EXPECT_EQ(SentEvents("review_asked").size(), 1);
    EXPECT_EQ(LastSent("review_asked")["answer"].toString(), "null");
    Await(Get<IStoreRatingService>()->TryStartRatingProcess({.HasUnlockedANewWorld = true}));
    EXPECT_FALSE(IsRatingOpen());
}

struct Conditions {
    const char* name;
    bool active = true;
    int sessionsRequired = 1;
    QString minimumTime = "0d0h0m";
    // Seconds of play at the check; none for whatever it is.
    std::optional<qint64> played;
    bool unlockedAWorld = true;
    bool hasChosenGoodRating = false;
    bool opens = false;
};

void PrintTo(const Conditions& conditions, std::ostream* out) {
    *out << conditions.name;
}

class StoreRatingConditions : public GameTest, public testing::WithParamInterface<Conditions> {};

// Each condition alone keeps the prompt shut; the play time and the sessions pass when they are just enough.
TEST_P(StoreRatingConditions, DecideWhetherThePromptOpens) {
    const Conditions& given = GetParam();
    AllowRating(given.sessionsRequired, given.minimumTime, given.active);
    Boot();
    ASSERT_EQ(Await(SystemDao::GetSystemData()).Sessions, 1);
    if (given.hasChosenGoodRating) Await(StoreRatingDao::UpdateSetHasChosenGoodRating(true));
    OpenCampaign();
    if (given.played) {
        const auto tracker = Get<ISessionTimeTrackerService>();
        ASSERT_LT(tracker->GetAllSessionsEpochTime(), *given.played);
        RunUntil([&] { return tracker->GetAllSessionsEpochTime() == *given.played; }, "the play time", 120);
    }
    Get<IStoreRatingService>()->TryStartRatingProcess({.HasUnlockedANewWorld = given.unlockedAWorld});
    Advance(1);
    EXPECT_EQ(IsRatingOpen(), given.opens);
}

INSTANTIATE_TEST_SUITE_P(
    , StoreRatingConditions,
    testing::Values(Conditions{.name = "AllMet", .opens = true}, Conditions{.name = "Inactive", .active = false},
                    Conditions{.name = "NoNewWorld", .unlockedAWorld = false},
                    Conditions{.name = "PlayedTooLittle", .minimumTime = "0d0h1m", .played = 59},
                    Conditions{.name = "PlayedJustEnough", .minimumTime = "0d0h1m", .played = 60, .opens = true},
                    Conditions{.name = "ChoseTheGoodAnswerBefore", .hasChosenGoodRating = true},
                    Conditions{.name = "TooFewSessions", .sessionsRequired = 2},
                    Conditions{.name = "JustEnoughSessions", .sessionsRequired = 1, .opens = true}),
    [](const auto& info) { return std::string(info.param.name); });

// A remote play time that is no "0d0h0m" fails the remote value's schema: the built-in values apply, which want more
// than this first session, and the campaign goes on.
TEST_F(StoreRating, AMalformedPlayTimeGivesWayToTheBuiltInValues) {
    AllowRating(1, "thirty minutes");
    ReturnHavingReached(*this, 2);
    EXPECT_THAT(Logged("RemoteConfig Rejected"), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(RemoteConfigGetter::GetOrDefault<StoreRatingRemoteConfig>().MinimumSessionTime, "0d0h30m");
    EXPECT_FALSE(IsRatingOpen());
    EXPECT_TRUE(CanTap("startAdventureButton"));
}

// The review prompt is our own popup behind the "Review" switch: one flow at a time, true once the player has
// closed it, and false with the step's error code in the log when the switch is off or failing.
TEST_F(StoreRating, TheReviewPromptAnswersByItsSwitch) {
    Settings::Set(StoreRatingService::StorePageHostSetting, "store.example:8443");
    OpenCampaign();
    const auto rating = Get<IStoreRatingService>();
    const Task<bool> first = rating->RequestNativeReview();
    const Task<bool> second = rating->RequestNativeReview();
    RunUntil([&] { return CanTap("confirmationButton"); }, "the review prompt");
    EXPECT_FALSE(first.IsCompleted());
    Tap("confirmationButton");
    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Await(second));
    EXPECT_EQ(OpenedLinks(), QStringList{kStorePage});

    const Task<bool> declined = rating->RequestNativeReview();
    RunUntil([&] { return CanTap("denyButton"); }, "the review prompt");
    Tap("denyButton");
    EXPECT_TRUE(Await(declined));
    EXPECT_EQ(OpenedLinks().size(), 1);

    // An answer that comes while the player changes screens waits for the change, and the prompt shows after it.
    const Task<bool> duringAChange = rating->RequestNativeReview();
    const Task<> change = Flow()->PushScreen(Screens::MainMenu);
    ASSERT_TRUE(Flow()->IsInTransition());
    RunUntil([&] { return CanTap("denyButton"); }, "the review prompt after the change");
    EXPECT_TRUE(change.IsCompleted());
    EXPECT_EQ(Flow()->GetCurrentScreenName(), Screens::MainMenu);
    Tap("denyButton");
    EXPECT_TRUE(Await(duringAChange));

    for (const auto& [mode, code] :
         {std::pair(ServiceMode::Offline, "NetworkUnavailable"), std::pair(ServiceMode::Failure, "ServiceFailure")}) {
        OutsideServices::SetMode(OutsideService::Review, mode);
        ExpectError(QString("could not be requested: ") + code);
        EXPECT_FALSE(Await(rating->RequestNativeReview()));
        EXPECT_EQ(Flow()->GetPopupCount(), 0);
    }
}

}  // namespace
}  // namespace vellmoor
