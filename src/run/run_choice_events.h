/*
 * Declares event types that carry the details of a choice from the moment they are made until
 * GenerateParams turns them into parameters. The accepted and used events derive from the matching
 * offered one, keep its fields and override Name, so both go out with the same base parameters
 * under different names. Events with nothing to add are plain aliases of NamedEvent.
 */
#pragma once

#include "analytics/analytics_event.h"
#include "run/encounter_types.h"

namespace vellmoor {

// The choices that a run puts before the player, and the popups around them.

enum class PackRarity : int;
// A declaration is enough here, because the event only holds a Ref to the card. Code that reads
// the card, as GenerateParams does, has to include the full type.
struct CardConfig;

struct AnalyticsEventCardPackOpened : NamedEvent<"card_pack_opened"> {
    AnalyticsEventCardPackOpened(PackRarity packRarity, bool wasUpgraded, int battleIndex)
        : packRarity(packRarity), wasUpgraded(wasUpgraded), battleIndex(battleIndex) {}
    Task<AnalyticsParameters> GenerateParams() override;

    PackRarity packRarity;
    bool wasUpgraded;
    int battleIndex;
};

struct AnalyticsEventCardOffered : NamedEvent<"card_offered"> {
    AnalyticsEventCardOffered(Ref<CardConfig> cardConfig, int battleIndex)
        : cardConfig(std::move(cardConfig)), battleIndex(battleIndex) {}
    Task<AnalyticsParameters> GenerateParams() override;

    // Must not be null: GenerateParams reads the card's id through it without a check.
    Ref<CardConfig> cardConfig;
    int battleIndex;
};

// A lone path leaves the second option empty.
struct AnalyticsEventPathSelectorOffered : NamedEvent<"path_selector_offered"> {
    AnalyticsEventPathSelectorOffered(EncounterOption option1, EncounterOption option2)
        : option1(std::move(option1)), option2(std::move(option2)) {}
    Task<AnalyticsParameters> GenerateParams() override;

    // Has to be a combat or an event, since the path type is derived from it and None makes
    // GenerateParams throw.
    EncounterOption option1;
    EncounterOption option2;
};

struct AnalyticsEventPathSelectorAccepted : AnalyticsEventPathSelectorOffered {
    AnalyticsEventPathSelectorAccepted(EncounterOption option1, EncounterOption option2, int selectedOption)
        : AnalyticsEventPathSelectorOffered(std::move(option1), std::move(option2)), selectedOption(selectedOption) {}
    // Replaces the name inherited from the offer; without it an acceptance would be reported as
    // another offer.
    QString Name() const override { return "path_selector_accepted"; }
    Task<AnalyticsParameters> GenerateParams() override;

    // 1 or 2.
    int selectedOption;
};

struct AnalyticsEventRewardImprovementOffered : NamedEvent<"reward_improvement_offered"> {
    explicit AnalyticsEventRewardImprovementOffered(int battleIndex) : battleIndex(battleIndex) {}
    Task<AnalyticsParameters> GenerateParams() override;

    int battleIndex;
};

// It tells the reward as it was before the improvement.
struct AnalyticsEventRewardImprovementAccepted : AnalyticsEventRewardImprovementOffered {
    AnalyticsEventRewardImprovementAccepted(int battleIndex, int scReward, QString cardPackType)
        : AnalyticsEventRewardImprovementOffered(battleIndex),
          scReward(scReward),
          cardPackType(std::move(cardPackType)) {}
    QString Name() const override { return "reward_improvement_accepted"; }
    Task<AnalyticsParameters> GenerateParams() override;

    int scReward;
    // Sent as it stands, unlike packRarity in the pack event, which passes through EnumName, so
    // the caller supplies the finished text.
    QString cardPackType;
};

// Stores no battle index: the battle is looked up in the run when the parameters are built.
struct AnalyticsEventLastBreathOffered : NamedEvent<"last_breath_offered"> {
    Task<AnalyticsParameters> GenerateParams() override;
};

struct AnalyticsEventLastBreathUsed : AnalyticsEventLastBreathOffered {
    explicit AnalyticsEventLastBreathUsed(float remainingTime) : remainingTime(remainingTime) {}
    QString Name() const override { return "last_breath_used"; }
    Task<AnalyticsParameters> GenerateParams() override;

    float remainingTime;
};

// Derives from NamedEvent and not from the offer, so the remaining time is its only parameter.
struct AnalyticsEventLastBreathDenied : NamedEvent<"last_breath_denied"> {
    explicit AnalyticsEventLastBreathDenied(float remainingTime) : remainingTime(remainingTime) {}
    Task<AnalyticsParameters> GenerateParams() override;

    float remainingTime;
};

using AnalyticsEventLastBreathExpired = NamedEvent<"last_breath_expired">;
using AnalyticsEventEndRunOpened = NamedEvent<"end_run_popup_opened">;
using AnalyticsEventEndRunClosed = NamedEvent<"end_run_popup_closed">;

}  // namespace vellmoor
