#pragma once

#include "analytics/analytics_event.h"
#include "combat/engine/i_combat_initializer.h"

// The life of a run and of its battles, as analytics hears of it.
namespace vellmoor {

struct AnalyticsEventRunStarted : NamedEvent<"run_started"> {
    Task<AnalyticsParameters> GenerateParams() override;
};

struct AnalyticsEventRunContinueOffered : NamedEvent<"run_continue_offered"> {
    Task<AnalyticsParameters> GenerateParams() override;
};

struct AnalyticsEventRunContinue : NamedEvent<"run_continued"> {
    Task<AnalyticsParameters> GenerateParams() override;
};

// What a run's end reports that clearing the run would erase, as it stands when this is made.
struct RunTally {
    RunTally();

    QString battleId;
    int lastBreathUses;
    int rewardImprovements;
};

struct AnalyticsEventRunEnded : NamedEvent<"run_ended"> {
    explicit AnalyticsEventRunEnded(RunEndedStatus runEndedStatus, RunTally tally = {})
        : runEndedStatus(runEndedStatus), tally(std::move(tally)) {}
    Task<AnalyticsParameters> GenerateParams() override;

    RunEndedStatus runEndedStatus;
    RunTally tally;
};

struct AnalyticsEventRunContinueDenied : AnalyticsEventRunEnded {
    using AnalyticsEventRunEnded::AnalyticsEventRunEnded;
    QString Name() const override { return "run_continue_denied"; }
};

struct AnalyticsEventRunGiveUp : NamedEvent<"run_give_up"> {};

struct AnalyticsEventWorldRecord : NamedEvent<"world_record"> {
    Task<AnalyticsParameters> GenerateParams() override;
};

// The first, second and fifth run of a mode.
struct AnalyticsEventXthRunEnded : ConditionalAnalyticsEvent {
    explicit AnalyticsEventXthRunEnded(int runIndex) : runIndex(runIndex) {}
    QString Name() const override;
    Task<bool> ShouldSendEvent() override { return Task<bool>::Completed(!Name().isNull()); }

    int runIndex;
};

struct AnalyticsEventFirstRunWorldXEnded : NamedEvent<"first_run_w2_ended", OneTimeAnalyticsEvent> {
    explicit AnalyticsEventFirstRunWorldXEnded(int world) : world(world) {}
    QString PersistentDataKey() const override { return QString("FirstRunWorldXEnded_%1_Triggered").arg(world); }
    Task<bool> ShouldSendNonPersistenceCheck() override { return Task<bool>::Completed(world == 2); }

    int world;
};

struct AnalyticsEventBattleStarted : NamedEvent<"battle_started"> {
    Task<AnalyticsParameters> GenerateParams() override;
};

struct AnalyticsEventBattleEnded : NamedEvent<"battle_ended"> {
    explicit AnalyticsEventBattleEnded(bool didWin) : didWin(didWin) {}
    Task<AnalyticsParameters> GenerateParams() override;

    bool didWin;
};

// The first three battles of world 1. It is about the battle at which it is made.
struct AnalyticsEventXthBattleInWorldFirstTime : OneTimeAnalyticsEvent {
    AnalyticsEventXthBattleInWorldFirstTime();
    QString Name() const override;
    QString PersistentDataKey() const override;
    Task<bool> ShouldSendNonPersistenceCheck() override { return Task<bool>::Completed(!Name().isNull()); }

    int world;
    int battle;
};

namespace CombatAnalyticsEventLogger {

// Sends "run_ended" and the milestones that go with it, without waiting.
void LogRunEndedEvents(RunEndedStatus status, RunTally tally = {});

}  // namespace CombatAnalyticsEventLogger
}  // namespace vellmoor
