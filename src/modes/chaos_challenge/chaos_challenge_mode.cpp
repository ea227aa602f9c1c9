/*
 * Plugs the chaos challenge into the combat modes: a factory is registered for its CombatModeType
 * at static initialisation, and the mode it builds carries the progression loaded for it. Deck and
 * completion both go through IChaosChallengeService, which remembers the challenge last started,
 * so the mode keeps no challenge id of its own.
 */
#include "combat/engine/combat_modes.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "modes/i_chaos_challenge_service.h"
#include "run/progression_config.h"
#include "run/training_card_event_config.h"

namespace vellmoor {
namespace {

// A bounty's runs: the challenge's own starter deck, its own training pack, and its completion at a won run's end.
class ChaosChallengeMode : public ICombatMode {
public:
    static constexpr auto TrainingCardEventBundleName = "ChaosChallengeTrainingEventCardPoolConfig";

    // Setup is awaited before the mode is handed out, so a caller gets it after the progression
    // load.
    static Task<Ref<ICombatMode>> Create() {
        const auto mode = std::make_shared<ChaosChallengeMode>();
        co_await mode->Setup();
        co_return mode;
    }

    const Ref<ProgressionConfig>& GetCombatModeProgressionConfig() const override { return chaosProgressionConfig; }

    // The service gives an empty deck when no challenge is started, its entry is missing, the hero
    // has no deck there, or none of the cards could be loaded; the base class's deck is then
    // dealt.
    Task<CardConfigs> GetStarterDeck() override {
        const CardConfigs deck = Get<IChaosChallengeService>()->GetCurrentChallengeStarterDeck();
        return deck.empty() ? ICombatMode::GetStarterDeck() : Task<CardConfigs>::Completed(deck);
    }

    Task<Ref<TrainingCardEventCardPoolConfig>> GetCurrentTrainingCardEventConfig() override {
        return TrainingCardEventCardPoolConfig::LoadConfig(TrainingCardEventBundleName);
    }

    Task<> AfterEncounterProcedures() override {
        LogInfo(LoggerTags::ChaosChallenge, "No after encounter extra calls.");
        return {};
    }

    Task<> AfterRunProcedures() override {
        LogInfo("Win End Cycle", "TryToCompleteCurrentChallenge");
        return Get<IChaosChallengeService>()->TryToCompleteCurrentChallenge();
    }

private:
    Task<> Setup() { co_await LoadGameProgression(); }
    Task<> LoadGameProgression() {
        chaosProgressionConfig = co_await ProgressionConfig::Load(CombatModeType::ChaosChallenge);
    }

    Ref<ProgressionConfig> chaosProgressionConfig;
};

[[maybe_unused]] const bool kRegistered =
    CombatModes::Register(CombatModeType::ChaosChallenge, &ChaosChallengeMode::Create);

}  // namespace
}  // namespace vellmoor
