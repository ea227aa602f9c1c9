/*
 * Checks a stage's pool, draws from it and finds again what was drawn before. Offers and the
 * chosen encounter are kept by the progression manager as indices into `encounterPool`, so each is
 * checked against the pool's size before it is used. FromJson derives the stage's type from the
 * pool, and the getters for the first fight's background and music rely on that.
 */
#include "run/encounter_stage_config.h"

#include <numeric>

#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/tools/rng.h"
#include "platform/assets/asset_types.h"
#include "platform/system/application.h"
#include "run/encounter_tier_config.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

namespace {

// A null entry is no fight, as the cast of a null pointer gives null.
bool IsFight(const Ref<AdventureNodeConfig>& node) {
    return dynamic_cast<const EncounterConfig*>(node.get()) != nullptr;
}

const EncounterConfig* FirstFight(const EncounterStageConfig& stage, const char* wantedField) {
    // The static cast relies on FromJson, which refuses mixed pools: in a combat stage the first
    // entry is a fight.
    if (stage.HasCombatEncounter()) return static_cast<const EncounterConfig*>(stage.encounterPool.front().get());
    LogError(LoggerTags::Combat, QString("Trying to read '%1' field from a non-combat stage.").arg(wantedField));
    return nullptr;
}

}  // namespace

REGISTER_ASSETS(EncounterStageConfig);

void EncounterStageConfig::FromJson(const JsonReader& json) {
    json.ReadFields(*this);
    const auto fights = std::ranges::count_if(encounterPool, IsFight);
    // With three entries, 0 or 3 fights pass, while 1 or 2 fail. An empty pool passes and counts
    // as an event stage.
    if (fights > 0 && fights < std::ssize(encounterPool)) json.Fail("a stage holds either fights or events");
    EncounterType = fights > 0 ? AdventureNodeType::Combat : AdventureNodeType::Event;
}

int EncounterStageConfig::GetRandomVariationIndex() const {
    if (encounterPool.empty()) throw Error(QString("The stage \"%1\" has nothing to draw").arg(AssetName()));
    return Rng::Range(0, static_cast<int>(encounterPool.size()));
}

std::vector<EncounterOption> EncounterStageConfig::GetNavigationOptions() const {
    const int poolSize = static_cast<int>(encounterPool.size());
    if (poolSize < availableEncounterSlots) {
        LogError(LoggerTags::Combat,
                 "Next stage's encounter pool has not enough entries for fulfilling the request options amount");
        return {};
    }

    const auto progression = Get<IProgressionManager>();
    std::vector<int> offer = progression->GetLastlyOfferedVariationOptions();
    // A saved offer that names no entry of the pool, a negative one too, is drawn anew rather than read past its end.
    if (offer.empty() || std::ranges::any_of(offer, [&](int index) { return index < 0 || index >= poolSize; })) {
        offer.resize(poolSize);
        // Shuffling indices and cutting the list draws without repeating a place. For 4 entries
        // and 2 slots, 0 1 2 3 may become 2 0 3 1, and 2 0 is kept.
        std::iota(offer.begin(), offer.end(), 0);
        offer = Shuffle(offer);
        // A negative slot count would turn into a huge size here, hence the floor of 0.
        offer.resize(std::max(availableEncounterSlots, 0));

        std::vector<int> firstPlaces;
        for (const int index : offer) {
            // An entry listed twice is stored by its first place: in the pool A, B, A, a drawn 2
            // is stored as 0, which names the same entry.
            firstPlaces.push_back(std::ranges::find(encounterPool, encounterPool[index]) - encounterPool.begin());
        }
        progression->SetLastlyOfferedVariationOptions(firstPlaces);
    }

    std::vector<EncounterOption> options;
    for (const int index : offer) options.push_back({EncounterType, encounterPool[index], index});
    return options;
}

Ref<AdventureNodeConfig> EncounterStageConfig::GetSelectedEncounterConfig() const {
    const int index = Get<IProgressionManager>()->GetCurrentEncounterVariationIndex();
    // An index outside the pool, such as a negative one, counts as no choice made.
    if (index >= 0 && index < std::ssize(encounterPool)) return encounterPool[index];
    LogInfo(LoggerTags::Combat, "[EncounterLoader]: No persisted encounter variation detected. Drawing a new one...");
    return nullptr;
}

Task<Ref<AdventureNodeConfig>> EncounterStageConfig::GetSelectedEncounterConfigOrDrawOne() const {
    if (const auto selected = GetSelectedEncounterConfig()) co_return selected;
    const int index = GetRandomVariationIndex();
    // The draw is stored before it is returned, so that later calls find the same encounter
    // instead of drawing again.
    co_await Get<IProgressionManager>()->SetCurrentEncounterVariationIndex(index);
    co_return encounterPool[index];
}

QString EncounterStageConfig::GetTierBackground() const {
    const EncounterConfig* fight = FirstFight(*this, "Background Image");
    return fight && fight->Tier ? QString(fight->Tier->TierBackground) : QString();
}

BGMSoundName EncounterStageConfig::GetTierBgm() const {
    const EncounterConfig* fight = FirstFight(*this, "BGM");
    return fight ? fight->MyBGM : BGMSoundName{};
}

QString EncounterStageConfig::GetLogInfo() const {
    if (!Application::IsDevelopmentBuild()) return {};
    QString text;
    for (auto node = encounterPool.begin(); node != encounterPool.end(); ++node) {
        // Each distinct entry is listed once, at its first place: A, B, A gives A (x2) and then B
        // (x1).
        if (std::ranges::find(encounterPool, *node) != node) continue;
        const auto count = std::ranges::count(encounterPool, *node);
        text += QString("%1 (x%2)\n%3\n").arg((*node)->AssetName()).arg(count).arg((*node)->GetLogInfo());
    }
    return text;
}

}  // namespace vellmoor
