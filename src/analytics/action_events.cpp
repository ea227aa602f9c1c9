/*
 * Builds the parameters of the battle events and the review event. Both battle events read the ids
 * of the current run's progression through RunAndBattleParams when they are sent.
 */
#include "analytics/action_events.h"

#include "analytics/i_session_time_tracker_service.h"
#include "core/game_services.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

AnalyticsParameters RunAndBattleParams(const ProgressionDao& run) {
    return {{"run_id", run.AnalyticsRunId()}, {"battle_id", run.AnalyticsBattleId()}};
}

Task<AnalyticsParameters> AnalyticsEventEndTurn::GenerateParams() {
    co_return RunAndBattleParams(Get<IProgressionManager>()->GetCurrentRunProgression());
}

Task<AnalyticsParameters> AnalyticsEventFirstCardPlayedInCombat::GenerateParams() {
    co_return RunAndBattleParams(Get<IProgressionManager>()->GetCurrentRunProgression());
}

Task<AnalyticsParameters> AnalyticsEventReviewAsked::GenerateParams() {
    // Indexed by ReviewAnswerType, so the order must match the enum: Negative is 3 and gives
    // "negative". Past the end, at() throws.
    constexpr std::array kAnswers{"null", "positive", "neutral", "negative"};
    co_return {{"answer", kAnswers.at(static_cast<int>(answerType))},
               {"all_sessions_time", Get<ISessionTimeTrackerService>()->GetAllSessionsEpochTime()}};
}

}  // namespace vellmoor
