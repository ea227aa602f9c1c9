#pragma once

#include "analytics/analytics_event.h"

// What the player does in battle, and answers when asked for a review.
namespace vellmoor {

struct ProgressionDao;

// "run_id" and "battle_id".
AnalyticsParameters RunAndBattleParams(const ProgressionDao& run);

struct AnalyticsEventEndTurn : NamedEvent<"end_turn"> {
    Task<AnalyticsParameters> GenerateParams() override;
};

struct AnalyticsEventFirstCardPlayedInCombat : NamedEvent<"first_card_played"> {
    Task<AnalyticsParameters> GenerateParams() override;
};

struct AnalyticsEventReviewAsked : NamedEvent<"review_asked"> {
    enum class ReviewAnswerType { None, Positive, Neutral, Negative };

    explicit AnalyticsEventReviewAsked(ReviewAnswerType answerType) : answerType(answerType) {}
    Task<AnalyticsParameters> GenerateParams() override;

    ReviewAnswerType answerType;
};

}  // namespace vellmoor
