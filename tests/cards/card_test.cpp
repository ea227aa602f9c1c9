/*
 * Exercises card play, upgrades, shuffling, piles, sorting and pack draws without building any
 * views. The fixture feeds a small JSON card set and its texts to the game before each test, then
 * loads one card, whose config serves as the template for the other cards. Plays are observed
 * through a behaviour that writes to a static list, so what one play leaves there stays until it
 * is cleared. Random results are checked by repeating a draw from the same seed, not by fixed
 * sequences.
 */
#include "cards/behaviours/card_behaviour.h"
#include "cards/card_pack.h"
#include "cards/card_tools.h"
#include "cards/deck.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "core/tools/rng.h"
#include "platform/assets/asset_types.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/i_progression_manager.h"
#include "support/game_test.h"
#include "support/provide_assets.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;

// Notes its modifier when it starts and the negative when it ends.
struct NotingBehaviour : CardBehaviour {
    // Static because the behaviours are created from JSON and the tests hold no instance to ask.
    // Tests must empty it between plays.
    static inline std::vector<int> notes;
    static inline Ref<Card> played;
    bool stops = false;
    DERIVED_RECORD(NotingBehaviour, CardBehaviour, stops)

    Routine Execute(Ref<View>, int value) const override {
        notes.push_back(value);
        // The stop is requested in the middle of a step. The step still finishes, so a stop in
        // step 2 leaves 2, -2 and holds back step 3.
        if (stops && played) played->StopCardBehavioursList();
        co_await NextFrame();
        notes.push_back(-value);
    }
};
REGISTER_ASSETS(NotingBehaviour);

class Cards : public GameTest {
protected:
    void SetUp() override {
        // The assets must be in place before Boot. The three steps of "chant" carry the values 1
        // (no Modifier given), 2 and 3, and the second one can stop the play.
        ProvideAssets("cards/config/neutral", R"({
            "note": {"type": "NotingBehaviour", "id": 9001},
            "chant": {"type": "CardConfig", "CardId": 900, "CardType": "Blue", "manaCost": 3,
                      "CardBehaviour": ["@note", {"type": "NotingBehaviour", "id": 9001, "stops": true, "Modifier": 2},
                                        {"Behaviour": "@note", "Modifier": 3}],
                      "Upgrade": {"CardOwner": "Mage", "Modifiers": [5]}},
            "wrong": {"type": "PackConfig"}})");
        Boot();
        Get<ILocalization>()->AddLocalizationStrings({{"test", R"({"en": {"card_900_title": "Chant",
            "card_900_description": "Hum.", "behaviour_card_9001_tooltip": "Note {0}."}})"}});
        chant = Await(CardTools::LoadCard("cards/config/neutral", "chant"));
    }

    // Copies of one card that differ in their ids.
    Ref<Card> Make(int id, CardType type = CardType::Red, CardTier tier = CardTier::BaseLevel) {
        // Copying the config keeps chant itself unchanged. The copy still points to chant's
        // upgrade, so a card made with id 1 becomes 1900 when upgraded, not 1001.
        const auto config = std::make_shared<CardConfig>(*chant);
        config->CardType = type;
        config->CardTier = tier;
        const auto card = std::make_shared<Card>(config);
        config->CardId = id;
        return card;
    }

    static std::vector<int> Ids(const CardList& cards) {
        std::vector<int> ids;
        for (const Ref<Card>& card : cards) ids.push_back(card->Config->CardId);
        return ids;
    }

    Ref<CardConfig> chant;
};

TEST_F(Cards, StepsRunInTurnAndAStopHoldsForOnePlay) {
    const auto card = std::make_shared<Card>(chant);
    NotingBehaviour::played = card;
    Await(card->ExecuteCardEvents(nullptr));
    EXPECT_THAT(std::exchange(NotingBehaviour::notes, {}), ElementsAre(1, -1, 2, -2));

    // A play that is cut off after its stop request does not spoil the next one.
    const RoutineHandle play = card->ExecuteCardEvents(nullptr).Start();
    // At this point step 2 has asked for its stop and is waiting for a frame. Stopping the routine
    // here means -2 is never noted.
    RunUntil([] { return NotingBehaviour::notes.back() == 2; });
    play.Stop();
    // With no card to stop, the last play must run through all three steps. A stop request left
    // over from the cut-off play would end it after -2.
    NotingBehaviour::played = nullptr;
    NotingBehaviour::notes.clear();
    Await(card->ExecuteCardEvents(nullptr));
    EXPECT_THAT(NotingBehaviour::notes, ElementsAre(1, -1, 2, -2, 3, -3));
}

TEST_F(Cards, AnUpgradeIsItsCardWithTheListedChanges) {
    const auto upgrade = Await(CardTools::FindCard(1900));
    // Compares pointers: looking up id 1900, the card's 900 plus 1000, yields the very object that
    // chant refers to.
    ASSERT_EQ(upgrade, chant->CardUpgradeConfig);
    EXPECT_EQ(upgrade, Await(CardTools::LoadCard("cards/config/neutral", "chant+")));
    EXPECT_EQ(Card::GetFullTooltipText(*chant), "Note 1. Note 2. Note 3.");
    // The Modifiers list [5] has one entry, so it replaces the first step's value and leaves 2 and
    // 3 as they were.
    EXPECT_EQ(Card::GetFullTooltipText(*upgrade), "Note 5. Note 2. Note 3.");
    // The strings hold entries for 900 but none for 1900, so the upgrade borrows its base card's
    // texts.
    EXPECT_EQ(upgrade->Name() + upgrade->CardText() + upgrade->Details(), "Chant+Hum.");
    // Both configs have a manaCost of 3, but chant has no Mage as owner and reports 0. The upgrade
    // sets that owner, so its cost counts.
    EXPECT_EQ(std::pair(chant->ManaCost(), upgrade->ManaCost()), std::pair(0, 3));
    EXPECT_TRUE(chant->CanBeUpgraded && !upgrade->CanBeUpgraded && upgrade->CardTier == CardTier::Upgraded);
    // "wrong" exists but is a pack, so asking for its upgrade gives null instead of an error.
    EXPECT_EQ(Await(CardTools::LoadCard("cards/config/neutral", "wrong+")), nullptr);
}

TEST_F(Cards, ShufflesFollowTheRunsSeedExceptInTheFirstLesson) {
    CardList cards;
    for (int id = 0; id < 12; ++id) cards.push_back(Make(id));
    const auto shuffled = [&] {
        // A new pile each time makes every shuffle start from the same order, so differences come
        // from the seed alone.
        const auto pile = std::make_shared<Deck>();
        pile->AddCard(cards);
        Await(pile->Shuffle());
        return Ids(pile->Cards);
    };
    EXPECT_EQ(shuffled(), Ids(cards));

    Await(Get<ITutorialService>()->SetSeen(TutorialKey::SwordsmanUseCards));
    const std::vector<int> order = shuffled();
    // With twelve cards an unchanged order is one of 479,001,600, so a real shuffle will hardly
    // match by luck.
    EXPECT_NE(order, Ids(cards));
    EXPECT_THAT(order, testing::UnorderedElementsAreArray(Ids(cards)));
    EXPECT_EQ(shuffled(), order);
    Get<IProgressionManager>()->ResetCardDrawRngSeed();
    EXPECT_NE(shuffled(), order);
}

TEST_F(Cards, APileReportsOnlyAddingAndDrawing) {
    Deck pile;
    int changes = 0;
    pile.OnCardsAmountChanged.Subscribe(Owner::Forever(), [&] { ++changes; });
    EXPECT_EQ(pile.Draw(), nullptr);
    const CardList cards = {Make(1), Make(2), Make(3)};
    pile.AddCard(cards);
    pile.UpgradeCard(pile.Cards[0]);
    // This is another card object with the same id. Removal goes by object, so the pile keeps its
    // own card 2, which the next draw returns.
    pile.RemoveCard(Make(2));
    // The upgraded card moved from the front to the end, turning 1, 2, 3 into 2, 3, 1900. Drawing
    // takes the front card.
    EXPECT_EQ(pile.Draw(), cards[1]);
    EXPECT_THROW(pile.UpgradeCard(pile.Cards[1]), Error);
    EXPECT_THAT(Ids(pile.Cards), ElementsAre(3, 1900));
    // Three added cards and one successful draw make four. The draw from the empty pile, the
    // upgrades and the removal add nothing.
    EXPECT_EQ(changes, 4);
}

TEST_F(Cards, ListsAreSortedByColourTierAndId) {
    CardList cards = {Make(5, CardType::Green), Make(9, CardType::Red, CardTier::Upgraded),
                      Make(8, CardType::Curse), Make(3),
                      Make(1, CardType::Blue),  Make(7, CardType::Curse),
                      Make(4, CardType::None),  Make(2)};
    CardsSorting::SortingCards(cards);
    // Red comes first, with the upgraded 9 ahead of 2 and 3, then blue 1, green 5 and the curses.
    // Card 4 has no colour and is dropped, so eight cards become seven.
    EXPECT_THAT(Ids(cards), ElementsAre(9, 2, 3, 1, 5, 8, 7));
}

TEST_F(Cards, PacksFillForcedPlacesFirstAndFallBackWithoutRepeats) {
    using enum CardRarity;
    const auto fallback = std::make_shared<RewardableCardsPoolConfig>();
    fallback->PossibleCardEntries = {{.Id = 7, .Rarity = Rare}, {.Id = 8, .Rarity = Rare}, {.Id = 9, .Rarity = Common}};
    std::vector<CardEntry> pool = {{.Id = 1, .Rarity = Common}, {.Id = 2, .Rarity = Rare}};
    const auto offer = [&](std::vector<CardRarity> forced) {
        PackConfig pack;
        pack.forcedCardRarities = std::move(forced);
        pack.cardRarityChanceWeights = {{Common, 100}, {Rare, 0}};
        std::vector<int> ids;
        for (const CardEntry& entry : CardPackOpenLogic(fallback).DrawRewardCardEntries(pool, pack)) {
            ids.push_back(entry.Id);
        }
        return ids;
    };
    // The forced rare place takes 2. The weights then allow only commons: 1 from the pool, and 9
    // from the fallback once the pool has no common left.
    EXPECT_THAT(offer({Rare}), ElementsAre(2, 1, 9));
    // Neither list holds an uncommon card, so that forced place stays empty and the pack is one
    // card short.
    EXPECT_THAT(offer({Uncommon, Rare}), ElementsAre(2, 1));
    ExpectError("has 4 forced card rarities");
    // Four forced places exceed the usual three, which is reported, yet all four are filled. After
    // 2 the rares come from the fallback, without repeats.
    EXPECT_THAT(offer({Rare, Rare, Rare, Common}), ElementsAre(2, 8, 7, 1));
    // The lambda holds the pool by reference, so this entry reaches the next call, which throws
    // even with nothing forced.
    pool.push_back({.Rarity = EmblemSpecial});
    EXPECT_THROW(offer({}), Error);
}

TEST_F(Cards, PackOddsAreWeighedInTheOrderTheyAreWritten) {
    using enum CardRarity;
    const std::vector<CardEntry> pool = {{.Id = 1, .Rarity = Common}, {.Id = 2, .Rarity = Rare}};
    const auto firstPlace = [&](std::vector<CardRarityChanceWeights> odds) {
        PackConfig pack;
        pack.cardRarityChanceWeights = std::move(odds);
        // Seeding again before each draw repeats the same random number. If it falls in the first
        // half of the weights, it picks Common in one order and Rare in the other.
        Rng::Seed(11);
        const auto fallback = std::make_shared<RewardableCardsPoolConfig>();
        return CardPackOpenLogic(fallback).DrawRewardCardEntries(pool, pack).at(0).Rarity;
    };
    // One draw, read against the weights in two orders, lands on the other rarity.
    EXPECT_NE(firstPlace({{Common, 1}, {Rare, 1}}), firstPlace({{Rare, 1}, {Common, 1}}));
}

}  // namespace
}  // namespace vellmoor
