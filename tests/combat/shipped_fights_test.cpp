/*
 * Plays the shipped encounters of one world per test parameter, with the shipped enemies and a
 * hero too sturdy to lose. The first test fights each encounter to its reward and counts the turns
 * in which each enemy name was on the field, which decides when to stop scratching and start
 * felling. The second fills up the enemies' displays and checks geometrically that nothing painted
 * later overlaps them and that they stay on the screen. Both start one battle first and then
 * restart it at each encounter in turn.
 */
#include <map>

#include "combat/enemies/enemy.h"
#include "combat/enemies/i_enemy_manager.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/enemies/views/telling_balloon_graphics.h"
#include "combat/hero/combat_character.h"
#include "combat/presentation/combatant_widgets.h"
#include "combat/statuses/status_holder_graphics.h"
#include "content/archives/bundle_resources.h"
#include "platform/scene/placement.h"
#include "platform/scene/stage.h"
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
        // Counts by name, so two enemies of one kind add two in a turn. The counts last for the
        // whole world, because the fixture is created anew for each parameter but not for each
        // fight.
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
            // Looking up a name not met yet adds it with 0. With no enemies left the answer is
            // false.
            return turnsSeen[config.Name] < config.ActionsQueue.size();
        });
    }

    void FellFrontEnemy() {
        Await(Get<IEnemyManager>()->ApplyDamageOnFrontlinerEnemy(100000, DamageType::HitDamage));
        // The death and whatever follows it must finish before the next round looks at the list of
        // enemies.
        Settle();
    }

    std::map<QString, size_t> turnsSeen;
};

TEST_P(ShippedFights, CanBePlayedToTheEnd) {
    // An area attack of 1 touches all enemies while barely wearing them down, so they live long
    // enough to show their actions.
    Start({.deck = QStringList(12, R"([{"type": "PrepareAreaAttackBehaviour"}])"), .attack = 1, .hp = 100000});
    const QString world = QString("world-%1").arg(GetParam());
    for (const auto& fight : BundleResources::LoadAllAssets<EncounterConfig>("encounter/config/" + world)) {
        SCOPED_TRACE(fight->AssetName().toStdString());
        RestartAt("encounter/config/" + world + '/' + fight->AssetName());
        for (int round = 0; round < kMostRounds && !IsOver(); ++round) {
            // A lone enemy with a queue of 5, not seen before, gets rounds 0 to 4 and is felled in
            // round 5. Rounds 0 to 2 are played out in any case unless the battle ends earlier.
            if (round < kLeastTurns || HasMoreToShow()) {
                PlayTurn();
            } else {
                FellFrontEnemy();
            }
        }
        ASSERT_TRUE(IsOver());
        ASSERT_GT(HeroHp(), 0);
        CollectUpToTheWinReward(*this);
        // Comparing the joined text with an empty string puts the messages themselves into the
        // failure.
        ASSERT_EQ(UnexpectedErrors().join('\n').toStdString(), "");
    }
    for (const auto& enemy : BundleResources::LoadAllAssets<EnemyConfig>("enemy/configs/" + world))
        EXPECT_GT(turnsSeen[enemy->Name], 0u) << enemy->Name.toStdString() << " is never met";
}

// An item counts as being within itself. A null item or a null ancestor gives false, so an enemy
// lacking one of its displays contributes no pieces.
bool IsWithin(const QQuickItem* item, const QQuickItem* ancestor) {
    for (; item; item = item->parentItem()) {
        if (item == ancestor) return true;
    }
    return false;
}

// Qt Quick applies an item's opacity to its children as well, so the visible value is the product
// up the chain: 0.5 inside 0.5 is 0.25.
double OpacityOf(const QQuickItem* item) {
    double opacity = 1;
    for (; item; item = item->parentItem()) opacity *= item->opacity();
    return opacity;
}

QRectF OnStage(const QQuickItem* item) {
    return item->mapRectToItem(Stage::Root(), item->boundingRect());
}

// What an enemy tells the player, each piece with the place it is drawn at.
struct Told {
    QString what;
    const QQuickItem* group;
    const QQuickItem* piece;
};

TEST_P(ShippedFights, NothingCoversAnEnemysIntentArmorOrStatuses) {
    Start({.deck = {R"([{"type": "PrepareAreaAttackBehaviour"}])"}, .hp = 100000});
    const QString world = QString("world-%1").arg(GetParam());
    const QRectF screen(0, 0, Stage::kWidth, Stage::kHeight);
    for (const auto& fight : BundleResources::LoadAllAssets<EncounterConfig>("encounter/config/" + world)) {
        SCOPED_TRACE(fight->AssetName().toStdString());
        RestartAt("encounter/config/" + world + '/' + fight->AssetName());
        CrowdEveryEnemy();

        std::vector<Told> told;
        const std::vector<QQuickItem*> drawn = VisibleItems();
        for (const auto& enemy : Get<IEnemyManager>()->GetEnemiesList()) {
            const QString name = enemy->Enemy->Config->Name;
            for (const auto& [what, root] : {std::pair<QString, QQuickItem*>{"intent", enemy->tellingBalloonGraphics},
                                             {"armor", enemy->armorDisplay},
                                             {"statuses", enemy->statusHolderGraphics}}) {
                for (const QQuickItem* item : drawn) {
                    // Plain containers paint nothing, and items that are nearly transparent or
                    // have no area cannot be read, so none of them needs protecting.
                    if (IsWithin(item, root) && item->flags() & QQuickItem::ItemHasContents && OpacityOf(item) > 0.05 &&
                        !OnStage(item).isEmpty())
                        told.push_back({name + "'s " + what, root, item});
                }
            }
        }
        // Without this, a fight that shows no displays at all would pass with nothing checked.
        ASSERT_FALSE(told.empty());
        for (const Told& each : told) {
            const QRectF place = OnStage(each.piece);
            EXPECT_TRUE(screen.contains(place)) << each.what.toStdString() << " leaves the screen at " << place.x()
                                                << ", " << place.y() << ", " << place.right() << ", " << place.bottom();
            const auto at = std::ranges::find(drawn, each.piece);
            // The list is treated as paint order: whatever comes after a piece is drawn over it.
            for (auto above = std::next(at); above != drawn.end(); ++above) {
                const QQuickItem* item = *above;
                if (!(item->flags() & QQuickItem::ItemHasContents) || OpacityOf(item) < 0.05) continue;
                if (IsWithin(item, each.group)) continue;
                // A development build's testers' button floats over every screen, and is dragged out of the way.
                if (IsTestersTool(item)) continue;
                const QRectF overlap = OnStage(item).intersected(place);
                // Slight touching is tolerated: an overlap of 2 by 4 passes, while 3 by 3 already
                // fails. Items that do not meet give an area of 0.
                EXPECT_LT(overlap.width() * overlap.height(), 9)
                    << each.what.toStdString() << " is covered by " << NameOf(item).toStdString() << " of "
                    << NameOf(ParentOf(item)).toStdString() << " at " << overlap.x() << ", " << overlap.y();
            }
        }
    }
}

// Range leaves out its end, so this covers world-1 to world-5, each with both tests above.
INSTANTIATE_TEST_SUITE_P(Worlds, ShippedFights, testing::Range(1, 6));

}  // namespace
}  // namespace vellmoor
