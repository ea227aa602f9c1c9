// The challenges as the game ships them, and the bot's way of playing one.
#include "cards/card_config.h"
#include "cards/deck.h"
#include "combat/hero/combat_player_character.h"
#include "core/game_services.h"
#include "modes/chaos_challenge_data.h"
#include "modes/i_chaos_challenge_service.h"
#include "platform/assets/archive.h"
#include "platform/records/json.h"
#include "run/i_progression_manager.h"
#include "support/battle_harness.h"
#include "support/game_test.h"
#include "support/player/campaign.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

QStringList Names(const CardConfigs& cards) {
    QStringList names;
    for (const Ref<CardConfig>& card : cards) names << (card ? card->AssetName() : "(none)");
    names.sort();
    return names;
}

QStringList Names(const QStringList& addresses) {
    QStringList names;
    for (const QString& address : addresses) names << address.section('/', -1);
    names.sort();
    return names;
}

void SelectHero(Harness& game, Character hero) {
    const auto progression = Get<IProgressionManager>();
    game.Await(progression->UnlockCharacter(hero));
    game.Await(progression->SetSelectedCharacter(hero));
}

// Each challenge's run, for each hero it is made for, takes place in that hero's layout and begins with exactly the
// cards of that hero's deck: a card address that does not load, or a deck or a layout given to the wrong hero, shows.
TEST_F(GameTest, EveryShippedChallengeStartsInItsHerosLayoutWithItsHerosDeck) {
    InstallDownloads();
    Boot();
    const auto service = Get<IChaosChallengeService>();
    const auto progression = Get<IProgressionManager>();
    int started = 0;
    for (const ChaosChallengeEntry& entry : service->ChaosChallengeConfig().ChaosChallengeEntries) {
        for (const ChallengeCharacterDeck& deck : entry.CharacterStarterDeck) {
            SCOPED_TRACE((entry.Id + ' ' + EnumName(deck.CharacterJob)).toStdString());
            SelectHero(*this, deck.CharacterJob);
            const auto layout = std::ranges::find(entry.CharacterWorldConfig, deck.CharacterJob,
                                                  &ChallengeCharacterWorldConfig::CharacterJob);
            ASSERT_NE(layout, entry.CharacterWorldConfig.end());
            EXPECT_EQ(layout->ChallengeWorldConfig->CombatMode, CombatModeType::ChaosChallenge);

            OpenCampaign();
            Await(service->StartChallenge(entry.Id));
            RunUntil([] { return Player::Screen() == Screens::CombatScene && BattleHarness::CanAct(); },
                     "the challenge's first turn");
            EXPECT_EQ(progression->GetCurrentCombatMode(), CombatModeType::ChaosChallenge);
            EXPECT_EQ(progression->GetTotalStagesCount(), layout->ChallengeWorldConfig->EncounterStages.size());
            EXPECT_EQ(Names(Get<CombatPlayerCharacter>()->Deck->GetConfigs()), Names(deck.StarterDeck));
            ++started;
        }
    }
    EXPECT_GE(started, 2 * 4 * 3) << "both heroes have at least four packs";
    EXPECT_THAT(UnexpectedErrors(), testing::IsEmpty());
}

// What `campaign --challenge` counts as a win is what the game marks completed, and for that hero alone. He wears
// the Rookie pieces, as a player who opens the first pack does.
TEST_F(GameTest, AChallengeThatTheBotWinsIsCompletedAndOneThatItLosesIsNot) {
    const CampaignSetup setup{.hero = Character::Swordsman,
                              .world = 2,
                              .gear = ParseJson(R"([{"item": "Rookie_s_Knuckles", "tier": "Worn", "level": 1},
                                                    {"item": "Rookie_s_Headband", "tier": "Worn", "level": 1},
                                                    {"item": "Rookie_s_Armor", "tier": "Worn", "level": 1}])",
                                                "gear")};
    Campaign campaign(*this, setup, 7);
    const auto service = Get<IChaosChallengeService>();
    std::set<bool> outcomes;
    for (int run = 0; run < 16 && outcomes.size() < 2; ++run) {
        const ChallengeStatus before = Await(service->GetCurrentCharacterChaosChallengeStatus("1-3"));
        const bool won = campaign.PlayChallenge("1-3");
        outcomes.insert(won);
        const ChallengeStatus after = Await(service->GetCurrentCharacterChaosChallengeStatus("1-3"));
        EXPECT_EQ(after, won ? ChallengeStatus::Completed : before) << "run " << run;
    }
    EXPECT_EQ(outcomes.size(), 2) << "sixteen runs should both win and lose a challenge that he wins half the time";
    SelectHero(*this, Character::Witch);
    EXPECT_EQ(Await(service->GetCurrentCharacterChaosChallengeStatus("1-3")), ChallengeStatus::Waiting);
    EXPECT_THAT(UnexpectedErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace vellmoor
