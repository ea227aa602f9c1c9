/*
 * Plays up to two turns with each hero while drawing the screen, and fails if a picture has to be
 * made after the opening screen was drawn.
 */
#include "platform/assets/rasters.h"
#include "platform/scene/stage.h"
#include "support/battle_test.h"

namespace vellmoor {
namespace {

using testing::IsEmpty;

// Draws the screen every few frames, as a player's display would, until the battle waits for the player again.
struct BattleRasters : BattleTable<Character> {
    // Steps before the first look, so that the action just begun can take effect and the loop does
    // not end on the old state. It gives up after 3600 frames, and the last screenshot covers the
    // frame in which the turn came back.
    void WatchUntilTheTurnIsBack() {
        Step(4);
        for (int frame = 0; frame < 3600 && !(CanAct() || IsOver()); frame += 4) {
            Screenshot();
            Step(4);
        }
        Screenshot();
    }
};

TEST_P(BattleRasters, ATurnDrawsNoPictureAnew) {
    const bool isWitch = GetParam() == Character::Witch;
    Start({.hero = GetParam(),
           .deck = isWitch ? QStringList{"gather", "moon_dart", "ward", "spark", "thistle_veil", "spark", "gather",
                                         "moon_dart"}
                           : QStringList{"slash", "rim_knock", "brace", "slash", "guarded_strike", "slash", "brace",
                                         "rim_knock"},
           .enemies = {"@enemy/configs/world-1/cudgel_nob", "@enemy/configs/world-1/dewlop",
                       "@enemy/configs/world-1/nettle"},
           // The battle prepares its pictures only for a window that shows.
           .prepare = [] { Stage::Window().show(); }});
    // Draws the opening screen before the watch begins, so pictures made for it do not count.
    Screenshot();

    QStringList made;
    // Declared after the list, so it is destroyed first and the subscription cannot outlive what
    // it writes to.
    const Lifetime watching;
    Rasters::OnMade.Subscribe(watching, [&](const QString& key) { made << key; });
    for (int turn = 0; turn < 2 && !IsOver(); ++turn) {
        for (int card = 0; card < 3 && CanAct() && CardIn(0); ++card) {
            ReleaseCard(0);
            WatchUntilTheTurnIsBack();
        }
        PressEndTurn();
        WatchUntilTheTurnIsBack();
        Settle();
    }
    EXPECT_THAT(made, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Heroes, BattleRasters, testing::Values(Character::Swordsman, Character::Witch));

}  // namespace
}  // namespace vellmoor
