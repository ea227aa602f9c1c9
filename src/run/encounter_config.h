#pragma once

#include <QColor>

#include "cards/behaviours/card_behaviour_definition.h"
#include "combat/enemies/enemy_config.h"
#include "core/audio/bgm_sound_name.h"
#include "run/adventure_points/adventure_points_config.h"
#include "run/encounter_types.h"

namespace vellmoor {

struct EncounterTierConfig;

// A place on the run map: a fight or an event.
struct AdventureNodeConfig : Asset {
    virtual QString GetLogInfo() const = 0;
};

struct EncounterConfig : AdventureNodeConfig {
    // "Fight" in JSON, where "type" names the class.
    EncounterType type = EncounterType::NormalFight;
    Ref<EncounterTierConfig> Tier;
    // In slot order.
    std::vector<Ref<EnemyConfig>> Enemies;
    BGMSoundName MyBGM{};
    // Run before the first turn.
    std::vector<CardBehaviourDefinition> CardBehaviours;
    std::vector<EnemyBehaviourDefinition> EnemyBehaviours;
    float rewardedSoftCurrencyKFactor = 0;
    std::vector<AdventurePointsAmount> AdventurePointsForGenericReward;
    RECORD(EncounterConfig, Tier, Enemies, MyBGM, CardBehaviours, EnemyBehaviours, rewardedSoftCurrencyKFactor,
           AdventurePointsForGenericReward)
    void FromJson(const JsonReader& json);

    Routine PlayEncounterBehaviours() const;
    QString GetLogInfo() const override;
};

struct EventConfig : AdventureNodeConfig {
    // Both are localization keys. A camp's description takes the hero's hit points and their total.
    QString Name;
    QString Description;
    EventType Type = EventType::None;
    QColor IdentityColor;
    RECORD(EventConfig, Name, Description, Type, IdentityColor)

    QString GetLogInfo() const override { return EnumName(Type); }
};

}  // namespace vellmoor
