/*
 * Checks the session clock over two launches that share saved data. The first launch stops game
 * time and goes through a pause, to tell real seconds in the foreground from other time. The
 * second reads the total through an event that reports it.
 */
#include "analytics/action_events.h"
#include "analytics/i_session_time_tracker_service.h"
#include "core/game_services.h"
#include "platform/async/time.h"
#include "platform/system/application.h"
#include "storage/system_dao.h"
#include "support/game_test.h"
#include "support/sent_events.h"

namespace vellmoor {
namespace {

using SessionTime = RestartTest;

TEST_F(SessionTime, CountsRealSecondsInTheForegroundAndAddsUpOverLaunches) {
    Launch([](GameHarness& game) {
        game.Boot();
        game.Await(SystemDao::IncrementSessionCounter());
        const auto tracker = Get<ISessionTimeTrackerService>();
        const qint64 atStart = tracker->GetCurrentSessionEpochTime();
        // Game time stands still from here, yet the tracker must go on counting.
        Time::SetScale(0);
        game.Advance(25);
        Application::OnPause(true);
        game.Advance(20);
        Application::OnPause(false);
        // Of the 45 seconds passed, the 20 in the pause do not count.
        EXPECT_NEAR(tracker->GetCurrentSessionEpochTime() - atStart, 25, 1);

        Time::SetScale(1);
        // Long enough to pass 30 seconds of game time, when the total is stored: 25 + 30 = 55. The
        // last 10 seconds are not in it.
        game.Advance(40);
    });
    Launch([](GameHarness& game) {
        game.Boot();
        // Taken off the reported total below, which includes the present launch.
        const qint64 thisLaunch = Get<ISessionTimeTrackerService>()->GetCurrentSessionEpochTime();
        game.Await(SendAnalytics<AnalyticsEventReviewAsked>(AnalyticsEventReviewAsked::ReviewAnswerType::Neutral));
        const QVariantMap review = LastSent("review_asked");
        EXPECT_EQ(review["answer"].toString(), "neutral");
        // Stored after 30 seconds of game time, which stood still for 25.
        EXPECT_NEAR(review["all_sessions_time"].toInt() - thisLaunch, 55, 1);
    });
}

}  // namespace
}  // namespace vellmoor
