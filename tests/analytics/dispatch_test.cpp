/*
 * Checks which analytics calls reach the event report, the attribution report and the crash
 * report, and when. Most tests start AppAnalytics, switch the mode of an outside service, advance
 * the time and then read back what was reported. The restart test launches the game twice over the
 * same saved data, to show what is remembered between launches.
 */
#include <QJsonDocument>

#include "analytics/analytics_event.h"
#include "analytics/app_analytics.h"
#include "analytics/i_analytics.h"
#include "analytics/i_cumulative_tracker_service.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "platform/services/attribution_sdk.h"
#include "platform/services/cloud_sdk.h"
#include "platform/services/outside_services.h"
#include "platform/services/report_file.h"
#include "support/game_test.h"
#include "support/sent_events.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One field of each entry of a kind.
QStringList Reported(const QString& report, const QString& kind, const QString& field) {
    QStringList values;
    for (const QJsonObject& entry : ReportFile::Read(report, kind)) values << entry[field].toString();
    return values;
}

using Analytics = EngineTest;
using AnalyticsRestart = RestartTest;

TEST_F(Analytics, EventsOverALimitReachNoSink) {
    const auto analytics = AppAnalytics::Init();
    Advance(1);
    const auto text = [](int size) { return QString(size, 'x'); };
    // Exactly at every limit: a name of 40 characters, 25 parameters, keys of 40 and values of
    // 100. This event must still go out.
    analytics->SendEvent(text(40), AnalyticsParameters(25, {text(40), text(100)}));

    ExpectError("Event name is larger");
    analytics->SendEvent(text(41), {});
    ExpectError("number of event parameters");
    analytics->SendEvent("many", AnalyticsParameters(26, {"key", 1}));
    ExpectError("parameter name is larger");
    // Both the key and the value are too long, and the error expected is the one about the key, so
    // that check comes first.
    analytics->SendEvent("key", {{text(41), text(101)}});
    ExpectError("parameter value is larger");
    // The second key is too long as well, but the error is about the first value: parameters are
    // checked one after the other, not all names first.
    analytics->SendEvent("value", {{"key", text(101)}, {text(41), 1}});

    // hv_install is sent without being asked for here, ahead of the events of the test.
    EXPECT_THAT(SentEventNames(), ElementsAre("hv_install", text(40)));
    EXPECT_EQ(Reported(AttributionSdk::kReport, "event", "name"), SentEventNames());
}

TEST_F(Analytics, EventsWaitForTheSignInAndAttributionStartsWithoutItAfterHalfAMinute) {
    OutsideServices::SetMode(OutsideService::SignIn, ServiceMode::Stall);
    const auto analytics = AppAnalytics::Init();
    analytics->SendEvent("early", {{"won", true}, {"hero", QString()}, {"ratio", 0.5}});
    // The event is logged as soon as it is made, though it cannot be sent yet. True is written as
    // 1 and a null string as null.
    EXPECT_EQ(Logged("[early:\n    won=1,\n    hero=null,\n    ratio=0.5]").size(), 1);
    Advance(29);
    EXPECT_THAT(Reported(AttributionSdk::kReport, "start", "user"), IsEmpty());
    // 29 seconds and 2 more make 31, just past the half minute.
    Advance(2);
    // Nobody has signed in yet, so attribution starts with an empty user, while the events are
    // still held back.
    EXPECT_THAT(Reported(AttributionSdk::kReport, "start", "user"), ElementsAre(""));
    EXPECT_THAT(SentEventNames(), IsEmpty());

    OutsideServices::SetMode(OutsideService::SignIn, ServiceMode::Working);
    Advance(1);
    EXPECT_THAT(SentEvents("early"), ElementsAre("won=1, hero=null, ratio=0.5"));
    analytics->LogAdImpression({.value = 0.01});
    // Entries made after the sign-in carry the user's id, although attribution started without
    // one.
    EXPECT_THAT(Reported(AttributionSdk::kReport, "ad-revenue", "user"), ElementsAre(CloudSignIn::CurrentUser()->id));
    // With false as its last argument, a purchase must stay out of the attribution report.
    analytics->LogPurchase("purchase", {.id = "forged"}, false);
    EXPECT_THAT(Reported(AttributionSdk::kReport, "purchase", "product"), IsEmpty());
}

// The sink looks at its sign-in every half second, so calls held before it go out at its next look, in the order
// they were made, and not on the frame the sign-in ends.
TEST_F(Analytics, HeldCallsGoOutInOrderAtTheNextHalfSecondLookAfterTheSignIn) {
    OutsideServices::SetMode(OutsideService::SignIn, ServiceMode::Stall);
    const auto analytics = AppAnalytics::Init();
    analytics->SendEvent("first", {});
    Advance(0.25);
    analytics->SetUserProperty("mood", "calm");
    analytics->SendEvent("second", {});
    // About 1.15 seconds have now passed. With looks near 1.0 and 1.5, the sign-in and the 0.1
    // seconds after it still fall between two looks, and the 0.5 after that takes in the next one.
    Advance(0.9);

    OutsideServices::SetMode(OutsideService::SignIn, ServiceMode::Working);
    RunUntil([] { return CloudSignIn::CurrentUser().has_value(); }, "the sign-in");
    Advance(0.1);
    EXPECT_THAT(SentEventNames(), IsEmpty());
    EXPECT_EQ(SentUserProperty("mood"), QString());
    Advance(0.5);
    EXPECT_THAT(SentEventNames(), ElementsAre("hv_install", "first", "second"));
    EXPECT_EQ(SentUserProperty("mood"), "calm");
}

TEST_F(Analytics, OnlyASignInThatFailsForLackOfNetworkLetsEventsThrough) {
    ExpectError("anonymous sign-in met an error");
    OutsideServices::SetMode(OutsideService::SignIn, ServiceMode::Failure);
    AppAnalytics::Init()->SendEvent("refused", {});
    Advance(1);
    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
    // Init is called again after the change of mode, so that this event meets a sign-in that fails
    // for lack of network and not the refusal above.
    AppAnalytics::Init()->SendEvent("offline", {});
    Advance(1);
    // The match is exact: the refused event does not turn up later together with this one.
    EXPECT_THAT(SentEventNames(), ElementsAre("offline"));
}

// Each sink fills one list of parameters for every event: an event carries its own and nothing of the one before,
// and of two parameters of one name the attribution keeps the later.
TEST_F(Analytics, EachEventReachesTheSinksWithItsOwnParametersOnly) {
    const auto analytics = AppAnalytics::Init();
    Advance(1);
    analytics->SendEvent("first", {{"kept", 1}, {"left", "behind"}});
    analytics->SendEvent("second", {{"kept", 2}, {"kept", 3}});
    // This sink keeps both parameters of the same name, unlike the attribution below.
    EXPECT_THAT(SentEvents("second"), ElementsAre("kept=2, kept=3"));
    QStringList attributes;
    for (const QJsonObject& entry : ReportFile::Read(AttributionSdk::kReport, "event")) {
        if (entry["name"] == "second")
            attributes << QJsonDocument(entry["attributes"].toObject()).toJson(QJsonDocument::Compact);
    }
    EXPECT_THAT(attributes, ElementsAre(R"({"kept":3})"));
}

using DawnEvent = NamedEvent<"dawn">;

TEST_F(Analytics, AnEventBuiltWithItsParametersSendsThemInOrder) {
    // SendAnalytics is not handed an analytics object, so one has to be registered as the service
    // first.
    GameServices::RegisterService<IAnalytics>(AppAnalytics::Init());
    Advance(1);
    const Task<> sent = SendAnalytics<DawnEvent>(AnalyticsParameters{{"hour", 6}, {"sky", "red"}});
    // The parameters are ready made, so there is nothing to wait for and the task is done when the
    // call returns.
    EXPECT_TRUE(sent.IsCompleted());
    SendAnalytics<DawnEvent>();
    EXPECT_THAT(SentEvents("dawn"), ElementsAre("hour=6, sky=red", testing::_));
    // The registration is made through a static call and not on the fixture, so the test takes it
    // back itself.
    GameServices::DeregisterService<IAnalytics>();
}

TEST_F(Analytics, CrashReportsGetErrorsAndBreadcrumbsOnly) {
    const auto analytics = AppAnalytics::Init();
    ExpectError("broken");
    Log::Warning("odd");
    ProductionEnvironmentLogger("Combat", "battle started");
    Log::Error("broken");
    // The warning is in neither list. The breadcrumb and the error both become log lines, in
    // order, but only the error counts as a non-fatal.
    EXPECT_THAT(Reported(CrashReports::kReport, "log", "message"), ElementsAre("Combat : battle started", "broken"));
    EXPECT_THAT(Reported(CrashReports::kReport, "non-fatal", "message"), ElementsAre("broken"));
}

TEST_F(Analytics, AReportFileKeepsItsNewestLinesWithinItsCap) {
    for (int line = 0; line < 100; ++line) {
        // Each line is padded by a tenth of the cap, so the 100 lines come to about ten times the
        // cap and the older ones have to go.
        ReportFile::Append("big", "line", {{"number", line}, {"padding", QString(ReportFile::kMaxSize / 10, 'x')}});
    }
    const auto lines = ReportFile::Read("big", "line");
    EXPECT_THAT(lines.size(), testing::AllOf(testing::Ge(10), testing::Le(22)));
    EXPECT_EQ(lines.back()["number"].toInt(), 99);
}

// A one-time event whose condition and parameters the test controls. The key names the saved mark
// that it was sent.
struct FirstLightEvent : NamedEvent<"first_light", OneTimeAnalyticsEvent> {
    explicit FirstLightEvent(bool isDawn) : isDawn(isDawn) {}
    QString PersistentDataKey() const override { return "first_light_sent"; }
    Task<bool> ShouldSendNonPersistenceCheck() override { co_return isDawn; }
    Task<AnalyticsParameters> GenerateParams() override {
        // The wait leaves a gap between the start of a sending and its end, in which a second
        // sending can begin.
        co_await NextFrame();
        co_return {{"dawn", isDawn}};
    }
    bool isDawn;
};

TEST_F(AnalyticsRestart, TheInstallAndOneTimeEventsAreSentOnceAndCountersAddUp) {
    // One second before midnight, so the two seconds below run into 5 March. That is why the
    // creation date expected later is 20260305.
    options.now = QDateTime(QDate(2026, 3, 4), QTime(23, 59, 59), Qt::UTC);
    Launch([](GameHarness& game) {
        game.Advance(2);
        game.Boot();
        EXPECT_NEAR(LastSent("hv_install")["load_duration_mili"].toDouble(), 2500, 500) << "Across midnight";

        // Refused by its own condition. This must not use up the single sending, or the next call
        // would send nothing.
        game.Await(SendAnalytics<FirstLightEvent>(false));
        SendAnalytics<FirstLightEvent>(true);
        // Started while the call before it may still be waiting for its parameters; only one of
        // the two may send.
        SendAnalytics<FirstLightEvent>(true);
        game.Step(2);
        EXPECT_THAT(SentEvents("first_light"), ElementsAre("dawn=1"));

        // 2^63 is beyond a signed 64-bit number, and 2^63 + 2 is beyond the precision of a double,
        // so the total comes back right only if it is kept as an unsigned whole number.
        for (const quint64 amount : {1ULL << 63, 2ULL}) {
            Get<ICumulativeTrackerService>()->IncrementTrackedValue("embers", amount);
        }
    });
    options.now = options.now.addDays(3);
    Launch([](GameHarness& game) {
        game.Boot();
        game.Await(SendAnalytics<FirstLightEvent>(true));
        // The one entry is from the first launch: the report outlasts a launch, and this sending
        // adds nothing.
        EXPECT_EQ(SentEvents("first_light").size(), 1);
        EXPECT_EQ(SentEvents("hv_install").size(), 1);
        // Still the day of the first launch, although the clock is now three days on.
        EXPECT_EQ(SentUserProperty("creation_date"), "20260305");
        EXPECT_EQ(Get<ICumulativeTrackerService>()->GetTrackedValue("embers"), (1ULL << 63) + 2);
    });
}

}  // namespace
}  // namespace vellmoor
