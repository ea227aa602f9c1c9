#include <map>

#include "combat/enemies/enemy.h"
#include "combat/enemies/i_enemy_manager.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/hero/combat_character.h"
#include "content/archives/bundle_resources.h"
#include "run/encounter_config.h"
#include "support/battle_test.h"

namespace vellmoor {
namespace {

constexpr int kLeastTurns = 3;
constexpr int kMostRounds = 30;

// A hero who cannot lose scratches every enemy each turn, until each kind has shown its whole queue, and then fells
// them one by one. Any logged error or stall fails the test.
struct ShippedFights : BattleTable<int> {
    void PlayTurn() {
        for (const auto& enemy : Get<IEnemyManager>()->GetEnemiesList()) ++turnsSeen[enemy->Enemy->Config->Name];
        Play();
        if (IsOver()) return;
        PressEndTurn();
        // A curse waits for a tap.
        for (int tap = 0; tap < 120 && (tap == 0 || !(CanAct() || IsOver())); ++tap) {
            Advance(0.5);
            if (!CanAct() && !IsOver()) TapAt({90, 130});
        }
        Settle();
    }

    bool HasMoreToShow() {
        return std::ranges::any_of(Get<IEnemyManager>()->GetEnemiesList(), [&](const auto& enemy) {
            const EnemyConfig& config = *enemy->Enemy->Config;
            return turnsSeen[config.Name] < config.ActionsQueue.size();
        });
    }

    void FellFrontEnemy() {
        Await(Get<IEnemyManager>()->ApplyDamageOnFrontlinerEnemy(100000, DamageType::HitDamage));
        Settle();
    }

    std::map<QString, size_t> turnsSeen;
};

TEST_P(ShippedFights, CanBePlayedToTheEnd) {
    Start({.deck = QStringList(12, R"([{"type": "PrepareAreaAttackBehaviour"}])"), .attack = 1, .hp = 100000});
    const QString world = QString("world-%1").arg(GetParam());
    for (const auto& fight : BundleResources::LoadAllAssets<EncounterConfig>("encounter/config/" + world)) {
        SCOPED_TRACE(fight->AssetName().toStdString());
        RestartAt("encounter/config/" + world + '/' + fight->AssetName());
        for (int round = 0; round < kMostRounds && !IsOver(); ++round) {
            if (round < kLeastTurns || HasMoreToShow()) {
                PlayTurn();
            } else {
                FellFrontEnemy();
            }
        }
        ASSERT_TRUE(IsOver());
        ASSERT_GT(HeroHp(), 0);
        CollectUpToTheWinReward(*this);
        ASSERT_EQ(UnexpectedErrors().join('\n').toStdString(), "");
    }
    for (const auto& enemy : BundleResources::LoadAllAssets<EnemyConfig>("enemy/configs/" + world))
        EXPECT_GT(turnsSeen[enemy->Name], 0u) << enemy->Name.toStdString() << " is never met";
}

INSTANTIATE_TEST_SUITE_P(Worlds, ShippedFights, testing::Range(1, 6));

}  // namespace
}  // namespace vellmoor
