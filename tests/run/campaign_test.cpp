/*
 * Plays campaigns and single battles through a simulated player whose Policy picks among the legal
 * moves, then checks the game's state and the player's reports. PlayUntil drives it all: it acts
 * until a condition holds and throws Stall when play gets nowhere, so a hang becomes a failure
 * with a text. The newcomer test carries one save through stages that each build on the one
 * before. The later battle tests use small decks and enemies written as JSON, so that the right
 * choice can be worked out by hand.
 */
#include "support/player/campaign.h"

#include "combat/combos/i_combo_manager.h"
#include "combat/hero/combat_player_character.h"
#include "platform/assets/archive.h"
#include "platform/records/json.h"
#include "platform/system/files.h"
#include "run/i_progression_manager.h"
#include "support/battle_test.h"
#include "support/game_test.h"
#include "support/player/outfitter.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

using testing::HasSubstr;

// Ends every turn at once.
struct Idler : Policy {
    // Relies on the end of the turn being the last legal move, and on the list never being empty,
    // as back() needs an element.
    BattleMove ChooseMove(const std::vector<BattleMove>& legal) override { return legal.back(); }
    std::optional<int> ChooseCard(CardChoice, const CardConfigs&) override { return std::nullopt; }
    int ChoosePath(const std::vector<Ref<AdventureNodeConfig>>&) override { return 0; }
};

TEST_F(GameTest, ANewPlayerGoesFromTheFirstDefeatToPlayingTheWitch) {
    Start();
    Player idler(*this, std::make_unique<Idler>());
    idler.takesLastBreath = true;
    idler.PlayUntil([] { return Player::TopPopup() == Screens::LastBreathPopup; });
    EXPECT_EQ(BattleHarness::HeroHp(), 0);
    idler.PlayUntil(BattleHarness::CanAct);
    // Last Breath brings the hero back with half of the total, rounded up: a total of 51 would
    // give (51 + 1) / 2 = 26.
    EXPECT_EQ(BattleHarness::HeroHp(), (Get<CombatPlayerCharacter>()->TotalHP + 1) / 2);
    idler.PlayUntilCampaignScreen();
    ASSERT_EQ(idler.battles.size(), 1);
    EXPECT_FALSE(idler.battles.front().won);

    const auto progression = Get<IProgressionManager>();
    const auto reachedWorld = [&](Character hero) {
        return Await(progression->GetCharacterRunHighscore(hero)).ReachedWorld;
    };
    EXPECT_EQ(reachedWorld(Character::Swordsman), 1);
    Player player(*this, Policy::Named("greedy", 1));
    const QString world2 = Archives::DownloadPath("enemy/configs/world-2");
    // The archive must be absent here, so that finding it after the second world shows that play
    // itself fetched it.
    EXPECT_FALSE(QFile::exists(world2));
    // A newcomer wins the first world in a few tries, and the second once it wears what the runs bring; each try is a
    // run of its own, so the road does not rest on how one seeded run goes. World 2's first attempt is mostly lost; in
    // the gear that the runs bring, worn and raised between them, it is won within a few runs (docs/content.md).
    Outfitter outfitter(*this, player);
    const auto playUntilWon = [&](int world, int bound) {
        // With a bound of 10, a tenth defeat fails 10 < 10, so the tenth run is the last that may
        // win. The assertion only leaves this lambda, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        for (int tries = 1;; ++tries) {
            if (world > 1) outfitter.Visit();
            if (player.PlayRun(world)) break;
            ASSERT_LT(tries, bound) << "world " << world;
        }
    };
    ASSERT_NO_FATAL_FAILURE(playUntilWon(1, 10));
    EXPECT_EQ(reachedWorld(Character::Swordsman), 2);
    EXPECT_FALSE(Await(progression->IsCharacterUnlocked(Character::Witch)));

    ASSERT_NO_FATAL_FAILURE(playUntilWon(2, 20));
    EXPECT_TRUE(QFile::exists(world2));
    EXPECT_TRUE(Await(progression->IsCharacterUnlocked(Character::Witch)));

    Tap("heroButton");
    Tap("cellWitch");
    player.PlayUntil([&] { return CanTap("confirmHero"); });
    Tap("confirmHero");
    player.PlayUntilCampaignScreen();
    ASSERT_EQ(progression->GetSelectedCharacter(), Character::Witch);
    // Progress is kept for each hero: the Swordsman's victories do not count for the Witch, who
    // starts below world 2.
    EXPECT_LT(reachedWorld(Character::Witch), 2);
    ASSERT_NO_FATAL_FAILURE(playUntilWon(1, 10));
    EXPECT_EQ(reachedWorld(Character::Witch), 2);
}

class ShortCampaign : public GameTest, public testing::WithParamInterface<std::tuple<Character, const char*>> {};

TEST_P(ShortCampaign, EndsWithoutAStallOrAnError) {
    const auto [hero, policy] = GetParam();
    Campaign campaign(*this, {.hero = hero, .world = 2, .policy = policy}, 1);
    campaign.PlayRun();
    campaign.PlayRun();

    const QJsonObject report = campaign.Report();
    // Each of the two runs must end as a win or as a loss at some fight. One win and one defeat in
    // the first battle, for example, give 1 + 1 = 2 in both sums below.
    int losses = 0;
    int openingLosses = 0;
    const QJsonObject lostAt = report["lost_at"].toObject();
    for (auto fight = lostAt.begin(); fight != lostAt.end(); ++fight) {
        losses += fight->toInt();
        if (fight.key().startsWith("01 ")) openingLosses += fight->toInt();
    }
    EXPECT_EQ(report["wins"].toInt() + losses, 2);
    EXPECT_EQ(report["first_battle_wins"].toInt() + openingLosses, 2);
    EXPECT_EQ(Player::Screen(), QString(Screens::WorldSelector));
}

INSTANTIATE_TEST_SUITE_P(Players, ShortCampaign,
                         testing::Combine(testing::Values(Character::Swordsman, Character::Witch),
                                          testing::Values("greedy", "random")));

// Once stalled: an enemy's cards were on show, waiting for a touch, while a popup was open over them, and the player
// answered only the popup.
TEST_F(RestartTest, ARunThatOnceStalledIsPlayedToItsEnd) {
    // The game's seed, the campaign's seed and the gear are all pinned, since another value could
    // lead the run past the situation it is meant to meet. The option has to be set before Launch.
    options.seed = 85;
    Launch([](GameHarness& game) {
        const QJsonValue gear = ParseJson(R"([{"item": "Desert_s_Hawk", "tier": "Good", "level": 9},
            {"item": "Cactus__Helmet", "tier": "Normal", "level": 7},
            {"item": "Desert_s_Trousers", "tier": "Normal", "level": 10}])",
                                          "gear");
        Campaign campaign(game, {.world = 4, .gear = gear}, 85);
        EXPECT_NO_THROW(campaign.PlayRun());
    });
}

TEST_F(RestartTest, ACampaignRepeatsExactlyForASeed) {
    const auto play = [&](const QString& name) {
        // A data folder for each play keeps the second from starting on the first one's save,
        // which would make the reports differ whatever the seed.
        options.dataFolder = folder.filePath(name);
        const QString record = folder.filePath(name + ".json");
        Launch([&](GameHarness& game) {
            Campaign campaign(game, {.policy = "random"}, 1);
            campaign.PlayRun();
            WriteWholeFile(record, JsonText(campaign.Report()).toUtf8());
        });
        return QString(ReadWholeFile(record));
    };
    EXPECT_EQ(play("first"), play("second"));
}

// The three strings are put in by number, not by position, in a single pass. CardThat("hit", 1) is
// thus a Green card that does the hit step with modifier 1 and then the discard step.
QString CardThat(const QString& step, int modifier, const QString& colour = "Green") {
    return QString(R"({"CardType": "%3", "CardBehaviour": [
        {"Behaviour": "@cards/steps/%1", "Modifier": %2}, "@cards/steps/discard"]})")
        .arg(step, QString::number(modifier), colour);
}

const QString kHit = CardThat("hit", 1);
const QString kBlock = CardThat("block", 2);

QString Attacker(int hp, int damage) {
    return QString(R"({"StartingHP": %1, "ActionsQueue": [{"Intention": "@enemy/intentions/attack",
        "Behaviours": [{"type": "AttackPlayerBehavior", "Modifier": %2}]}]})")
        .arg(hp)
        .arg(damage);
}

class GreedyPlayer : public BattleTest {
protected:
    void PlayDownTo(int actionPoints) {
        // The points must land exactly on the number, so the cards' costs have to allow it.
        // Settling afterwards lets effects still under way finish before a test reads any health.
        player.PlayUntil([&] { return ActionPoints() == actionPoints; });
        Settle();
    }

    Player player{*this, Policy::Named("greedy", 1)};
};

TEST_F(GreedyPlayer, BlocksABlowButNotThinAir) {
    Start({.deck = {kHit, kBlock, kHit, kHit, kBlock, kHit, kHit, kBlock}, .enemies = {R"({"ActionsQueue": [
               {"Intention": "@enemy/intentions/wait", "Behaviours": [{"type": "SkipTurnBehaviour"}]},
               {"Intention": "@enemy/intentions/attack", "Behaviours": [{"type": "AttackPlayerBehavior", "Modifier": 10}]}]})"}});
    PlayDownTo(0);
    // The enemy only waits this turn, so a block would be wasted: three hits of 6 leave 82.
    EXPECT_EQ(EnemyHp(), 100 - 3 * 6);
    EndTurn();
    PlayDownTo(0);
    EndTurn();
    // The second turn faces an attack, and the hero's health stays whole only if the player now
    // chose to block.
    EXPECT_EQ(HeroHp(), 50);
}

TEST_F(GreedyPlayer, TurnsToFinishAWeakEnemy) {
    // The third enemy's 6 health is what one hit takes, so it should fall first while the other
    // two keep their 100 each.
    Start({.deck = {kHit}, .enemies = {Attacker(100, 5), Attacker(100, 5), Attacker(6, 5)}});
    PlayDownTo(2);
    ASSERT_EQ(EnemyCount(), 2);
    EXPECT_EQ(EnemyHp(0) + EnemyHp(1), 200);
}

TEST_F(GreedyPlayer, PlaysInTheCombosOrderAndUsesIt) {
    const QString red = CardThat("hit", 1, "Red");
    const QString blue = CardThat("hit", 1, "Blue");
    Start({.deck = {blue, red, red, kHit, kHit, red}, .deckSize = 6, .enemies = {R"({"StartingHP": 1000})"}});
    const auto combo = Get<IComboManager>();
    PlayDownTo(0);
    EXPECT_EQ(combo->GetComboFulfilledComboRequirements(), 3);
    // Both waits are needed: without this one, the next could be met before the combo had even
    // begun.
    player.PlayUntil([&] { return combo->IsComboActive(); });
    player.PlayUntil([&] { return !combo->IsComboActive(); });
}

std::string IdleUntilStall(Harness& game) {
    try {
        // The condition is never true, so only an exception can end the play. A Stall gives its
        // text; other exceptions pass through to the test.
        Player(game, std::make_unique<Idler>()).PlayUntil([] { return false; });
    } catch (const Stall& stall) {
        return stall.what();
    }
    return {};
}

TEST_F(BattleTest, APlayerReportsAStallWithWhatIsHeld) {
    Start({});
    // The scope needs a name, so that it lives on while the idler plays; a temporary would be gone
    // by the next statement.
    const TouchBlockedScope blocked("a forgotten key");
    const std::string stall = IdleUntilStall(*this);
    EXPECT_THAT(stall, HasSubstr("01 fight, turn 1"));
    EXPECT_THAT(stall, HasSubstr("a forgotten key"));
}

TEST_F(BattleTest, APlayerReportsABattleThatDoesNotEnd) {
    Start({});
    // Nothing holds the touch here: the idler can go on ending turns, and the player gives up on
    // the length of the battle instead.
    EXPECT_THAT(IdleUntilStall(*this), HasSubstr("does not end"));
}

}  // namespace
}  // namespace vellmoor
