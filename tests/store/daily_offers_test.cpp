/*
 * Drives the daily section of the store through its real screens and checks what the cards show
 * against the offer service and the credits. A test provides a catalogue as JSON before the store
 * is opened, goes to the store, waits for the section to be built, and then reads or taps the
 * cards by slot position. Days pass by moving the wall clock beyond the next refresh and opening
 * the store again. The restart tests run several launches over one data folder, so a later launch
 * sees just what an earlier one stored.
 */
#include <csignal>

#include "core/game_services.h"
#include "economy/i_credits.h"
#include "platform/async/time.h"
#include "store/daily/daily_products_setter_graphics.h"
#include "store/i_daily_store_offer_pool_service.h"
#include "store/ui/store_graphics.h"
#include "support/game_test.h"
#include "support/provide_assets.h"
#include "support/store_sections.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

// Each dynamic slot offers a wooden key for 900 coins, or a heart token for 600; the fixed slot a purse of coins for
// 20 crystals. "Gone" was once offered and is no longer in the library.
void ProvideOffers(bool withTokens = true) {
    // An "@Name" string refers to the entry of that name in the same document. Each dynamic slot
    // holds two offers of one product, so once yesterday's is ruled out a single choice is left: a
    // slot that showed Key shows Token the next day, and the reverse.
    QString offers = R"({
        "Key": {"type": "ProductConfig", "id": "Key", "titleLocale": "daily.common_key.title",
                "icon": "ui/art/key_common", "transactionPrices": [{"type": "ProductSCPrice", "scPrice": 900}],
                "rewardType": "ChestKey", "chestKeyRewardData": {"amount": 1, "keyType": "Common",
                "keyNameLocale": "daily.common_key"}},
        "Token": {"type": "ProductConfig", "id": "Token", "titleLocale": "daily.health_tokens.title",
                  "icon": "ui/rewards/swordsman_token_health", "transactionPrices": [{"type": "ProductSCPrice",
                  "scPrice": 600}], "rewardType": "EquipToken", "equipTokenRewardData": {"owner": "Swordsman",
                  "attributeType": "Health", "amount": 3, "tokenNameLocale": "daily.health_tokens"}},
        "Purse": {"type": "ProductConfig", "id": "Purse", "titleLocale": "daily.coins_small.title",
                  "icon": "ui/art/coin_pile", "transactionPrices": [{"type": "ProductHcPrice", "hcPrice": 20}],
                  "rewardType": "Currency", "currencyRewardData": {"currencyCredit": "SoftCurrency", "amount": 1200,
                  "currencyNameLocale": "daily.coins", "icon": "ui/art/coin"}},
        "Library": {"type": "DailyStoreProductsLibraryConfig", "ProductsLibrary": ["@Key", "@Token", "@Purse"]},
        "Pools": {"type": "DailyStorePoolConfig", "refreshTime": "_00_00AM", "offeredItems": {
            "fixedItem": {"variations": [{"product": "@Purse"}]},
            "slot2": {"PossibleItems": [{"variations": [{"product": "@Key"}]}, {"variations": [{"product": "@Token"}]}]},
            "slot3": {"PossibleItems": [{"variations": [{"product": "@Key"}]}, {"variations": [{"product": "@Token"}]}]},
            "slot4": {"PossibleItems": [{"variations": [{"product": "@Key"}]}, {"variations": [{"product": "@Token"}]}]},
            "slot5": {"PossibleItems": [{"variations": [{"product": "@Key"}]}, {"variations": [{"product": "@Token"}]}]},
            "slot6": {"PossibleItems": [{"variations": [{"product": "@Key"}]}, {"variations": [{"product": "@Token"}]}]}}}})";
    // A later version that sells no more tokens: the library and the pools lose them.
    if (!withTokens) {
        // Both replacements match the text above character for character, and a replace that finds
        // nothing changes nothing. Reformatting the JSON without these strings would leave the
        // token on sale.
        offers.replace(R"("ProductsLibrary": ["@Key", "@Token", "@Purse"])",
                       R"("ProductsLibrary": ["@Key", "@Purse"])");
        // The comma before the entry goes with it, so each PossibleItems list stays valid JSON
        // with Key as its one offer. The call replaces every occurrence, which covers all five
        // dynamic slots.
        offers.replace(R"(, {"variations": [{"product": "@Token"}]})", "");
    }
    ProvideAssets("daily-store", offers.toUtf8());
}

QString Screen() {
    return Get<IScreenFlowController>()->GetCurrentScreenName();
}

// Waits in order for the screen change, the end of its transition and the section's own set-up,
// since the cards are there to read only after the last. The result belongs to this visit: a test
// that leaves the store calls this again on its return.
DailyProductsSetterGraphics& OpenDailyOffers(GameHarness& game) {
    game.Await(StoreGraphics::Open(StoreAnchor::DailyOffersSection));
    game.RunUntil([] { return Screen() == Screens::StoreScene && !Get<IScreenFlowController>()->IsInTransition(); },
                  "the store");
    DailyProductsSetterGraphics& daily = WaitForDailyOffers(game);
    game.Advance(1.5);
    return daily;
}

// An empty slot has a null card, and a QPointer also turns null once its card is destroyed; both
// give a null part here, as does a name that is not found.
QQuickItem* Part(const QPointer<ProductController>& card, const char* name) {
    return card ? card->findChild<QQuickItem*>(name) : nullptr;
}

// False for an empty slot as well as for an unbought one, so a test that expects false first
// checks the card itself where the difference matters. isVisible also needs every ancestor to be
// visible.
bool ShowsBought(const QPointer<ProductController>& card) {
    auto* check = Part(card, "dailyBought");
    return check && check->isVisible();
}

// Coins and keys compared as one value, so that a payment without its reward, or the reverse,
// cannot match.
struct Wallet {
    int coins;
    int keys;
    bool operator==(const Wallet&) const = default;
};

Wallet Owned() {
    const auto credits = Get<ICredits>();
    return {static_cast<int>(credits->GetCreditValue(Credits::SoftCurrency)),
            static_cast<int>(credits->GetCreditValue(Credits::CommonChestKey))};
}

// The second slot's offer, bought for coins: the confirmation, then the celebration.
void BuySecondSlot(GameHarness& game, DailyProductsSetterGraphics& daily, bool untilCelebrated = true) {
    // Index 1 is Slot2. Its offers are priced in coins whichever was drawn, so the coin button
    // serves for both. With untilCelebrated false the function returns right after the confirming
    // tap, which lets the caller count frames from that point.
    game.Tap(Part(daily.Controllers()[1], "dailyBuySc"));
    game.RunUntil([&] { return game.CanTap("action/sc"); }, "the confirmation");
    game.Tap("action/sc");
    if (!untilCelebrated) return;
    game.RunUntil([&] { return game.CanTap("okButton"); }, "the celebration");
    game.Tap("okButton");
    game.Advance(1);
}

using DailyOffers = GameTest;

// Every dynamic slot draws from the same six offers, one key each; a slot never repeats the offer it showed the day
// before.
void ProvideSharedPools() {
    QString products;
    QString library;
    QString offers;
    // A single arg call fills every %1 in the text, so key 4 becomes Key4, with id Key4 and a
    // reward of 4 keys.
    for (int key = 1; key <= 6; ++key) {
        products +=
            QString(R"("Key%1": {"type": "ProductConfig", "id": "Key%1", "titleLocale": "daily.common_key.title",
                "icon": "ui/art/key_common", "transactionPrices": [{"type": "ProductSCPrice", "scPrice": 900}],
                "rewardType": "ChestKey", "chestKeyRewardData": {"amount": %1, "keyType": "Common",
                "keyNameLocale": "daily.common_key"}},)")
                .arg(key);
        library += QString(R"("@Key%1",)").arg(key);
        offers += QString(R"({"variations": [{"product": "@Key%1"}]},)").arg(key);
    }
    // JSON allows no comma after the last element. The products text keeps its own because the
    // Purse entry follows it in the document.
    library.chop(1);
    offers.chop(1);
    QString slots;
    for (int slot = 2; slot <= 6; ++slot)
        slots += QString(R"(, "slot%1": {"PossibleItems": [%2]})").arg(slot).arg(offers);
    // The three texts go in with one arg call, so a percent sign inside an inserted text is not
    // taken for a marker. Each slot text starts with a comma because it follows fixedItem.
    ProvideAssets("daily-store", QString(R"({%1
        "Purse": {"type": "ProductConfig", "id": "Purse", "titleLocale": "daily.coins_small.title",
                  "icon": "ui/art/coin_pile", "transactionPrices": [{"type": "ProductHcPrice", "hcPrice": 20}],
                  "rewardType": "Currency", "currencyRewardData": {"currencyCredit": "SoftCurrency", "amount": 1200,
                  "currencyNameLocale": "daily.coins", "icon": "ui/art/coin"}},
        "Library": {"type": "DailyStoreProductsLibraryConfig", "ProductsLibrary": [%2, "@Purse"]},
        "Pools": {"type": "DailyStorePoolConfig", "refreshTime": "_00_00AM", "offeredItems": {
            "fixedItem": {"variations": [{"product": "@Purse"}]}%3}}})")
                                     .arg(products, library, slots)
                                     .toUtf8());
}

// Day after day, the store's tab shows the day's rotation card by card, and no slot shows the key of the day before.
TEST_F(DailyOffers, EachDayShowsItsRotationAndNoSlotRepeatsItsOffer) {
    ProvideSharedPools();
    OpenCampaign();
    // Empty on the first day, which has no earlier day to compare with.
    QStringList before;
    for (int day = 0; day < 6; ++day) {
        SCOPED_TRACE(day);
        Tap("storeTab");
        RunUntil([] { return Screen() == Screens::StoreScene && !Get<IScreenFlowController>()->IsInTransition(); },
                 "the store");
        DailyProductsSetterGraphics& daily = WaitForDailyOffers(*this);
        QStringList shown;
        for (const auto& card : daily.Controllers()) {
            ASSERT_NE(card, nullptr);
            shown.push_back(card->SetupProductConfig()->Id());
        }
        QStringList drawn;
        // A draw within the same day returns the standing rotation instead of making a new one, so
        // it can be compared with cards built earlier.
        for (const auto& product : Await(Get<IDailyStoreOfferPoolService>()->DrawOffer())) drawn << product->Id();
        EXPECT_EQ(shown, drawn);
        // Asserted, not just expected, because the lines below index up to slot 5.
        ASSERT_EQ(shown.size(), 6);
        EXPECT_EQ(shown[0], "Purse");
        // Starts at 1: the fixed slot has the purse as its one product and shows it every day.
        for (int slot = 1; slot < 6 && !before.isEmpty(); ++slot) EXPECT_NE(shown[slot], before[slot]) << slot;
        before = shown;
        Tap("adventureTab");
        RunUntil([] { return Screen() == Screens::WorldSelector && !Get<IScreenFlowController>()->IsInTransition(); },
                 "the campaign");
        // The campaign is opened before the clock moves, so the next tap on the store tab builds
        // the section for the new day. The extra 5 seconds put the clock past the refresh moment
        // and not just on it.
        const qint64 left = Await(Get<IDailyStoreOfferPoolService>()->GetRemainingTimeUntilNextRefresh());
        Time::SetWallClock(Time::UtcNow().addSecs(left + 5));
    }
}

using DailyOffersRestart = RestartTest;

// A stored offer that the products no longer hold leaves its slot empty; the others are built and the section ends
// its set-up.
TEST_F(DailyOffersRestart, ASlotWhoseProductIsGoneStaysEmptyAndTheSectionIsBuilt) {
    Launch([](GameHarness& game) {
        ProvideOffers();
        game.Boot();
        // Until a rotation holds a token in some slot.
        for (int day = 0; day < 4; ++day) {
            // Two draws are enough: if the first has no token, every dynamic slot showed Key, and
            // the no-repeat rule then leaves each of them Token. The loop's four days leave room
            // to spare.
            const auto drawn = game.Await(Get<IDailyStoreOfferPoolService>()->DrawOffer());
            if (std::ranges::any_of(drawn, [](const auto& product) { return product->Id() == "Token"; })) return;
            Time::SetWallClock(Time::UtcNow().addDays(1));
        }
        FAIL() << "No token was drawn";
    });
    // The rotation stored by the first launch still names Token, while this launch's library does
    // not.
    Launch([](GameHarness& game) {
        ProvideOffers(false);
        game.ExpectError("Failed to find persisted product id");
        game.Boot();
        game.OpenCampaign();
        auto& daily = OpenDailyOffers(game);
        EXPECT_TRUE(daily.IsSetup());
        const auto& cards = daily.Controllers();
        // A null controller marks the slot whose product was not found. The fixed slot must still
        // be built, because Purse stays in the library.
        EXPECT_TRUE(std::ranges::any_of(cards, [](const auto& card) { return !card; }));
        EXPECT_NE(cards[0], nullptr);
        int shown = 0;
        // Counts the items in the rows and not the controllers, so the slot without a product has
        // to hold its place in the layout.
        for (QQuickItem* row : daily.rowParents) shown += static_cast<int>(row->childItems().size());
        EXPECT_EQ(shown, 6) << "Every slot keeps its place";
    });
}

TEST_F(DailyOffersRestart, ABoughtOfferShowsAsBoughtAfterARestartAndTheRotationBringsNewOnes) {
    Launch([](GameHarness& game) {
        ProvideOffers();
        game.Boot();
        game.OpenCampaign();
        // Enough for either price, 900 for the key or 600 for the token.
        Get<ICredits>()->SetCredits(Credits::SoftCurrency, 5000, "test");
        auto& daily = OpenDailyOffers(game);
        ASSERT_EQ(daily.Controllers().size(), 6u);
        for (const auto& card : daily.Controllers()) {
            ASSERT_NE(card, nullptr);
            EXPECT_FALSE(ShowsBought(card));
        }
        // Each row holds three.
        EXPECT_EQ(daily.Controllers()[2]->parentItem(), daily.rowParents[0]);
        EXPECT_EQ(daily.Controllers()[3]->parentItem(), daily.rowParents[1]);
        EXPECT_TRUE(game.Find("dailyCountdown")->isVisible());

        const Wallet before = Owned();
        // Read before the purchase, as the price to check depends on which of the two products was
        // drawn.
        const bool isKey = daily.Controllers()[1]->SetupProductConfig()->Id() == "Key";
        BuySecondSlot(game, daily);
        EXPECT_TRUE(ShowsBought(daily.Controllers()[1]));
        // The third slot may show the very same product as the second, so this checks that the
        // mark belongs to the slot and not to the product.
        EXPECT_FALSE(ShowsBought(daily.Controllers()[2]));
        EXPECT_EQ(Owned().coins, before.coins - (isKey ? 900 : 600));
        EXPECT_TRUE(game.Await(Get<IDailyStoreOfferPoolService>()->GetOfferBoughtState(DailyStoreIndex::Slot2)));
    });
    Launch([](GameHarness& game) {
        ProvideOffers();
        game.Boot();
        game.OpenCampaign();
        auto& daily = OpenDailyOffers(game);
        // Nothing has been bought in this launch, so the mark can come only from what the first
        // launch stored.
        EXPECT_TRUE(ShowsBought(daily.Controllers()[1]));
        EXPECT_FALSE(ShowsBought(daily.Controllers()[0]));
        const QString bought = daily.Controllers()[1]->SetupProductConfig()->Id();

        // Past the next midnight, the next build of the section draws anew: nothing is bought, and the slot offers
        // the other of its two offers.
        game.Back();
        game.RunUntil(
            [] { return Screen() == Screens::WorldSelector && !Get<IScreenFlowController>()->IsInTransition(); },
            "the campaign");
        game.Advance(1);
        const qint64 left = game.Await(Get<IDailyStoreOfferPoolService>()->GetRemainingTimeUntilNextRefresh());
        Time::SetWallClock(Time::UtcNow().addSecs(left + 5));
        auto& next = OpenDailyOffers(game);
        for (const auto& card : next.Controllers()) EXPECT_FALSE(ShowsBought(card));
        // The slot's pool has two offers: after Key it must be Token, and after Token it must be
        // Key.
        EXPECT_NE(next.Controllers()[1]->SetupProductConfig()->Id(), bought);
    });
}

// Each frame count gets three launches over its own folder: one sets up a known wallet and
// rotation, one is killed a number of frames after the purchase is confirmed, and one reads what
// was kept. Whether the purchase counts at a given frame is left open; what must hold is that the
// three parts agree.
TEST_F(DailyOffersRestart, AKillAtAnyFrameOfADailyPurchaseKeepsItsPaymentRewardAndFlagTogether) {
    for (const int frames : {0, 1, 2, 3, 6, 12}) {
        SCOPED_TRACE(frames);
        options.dataFolder = folder.filePath(QString::number(frames));
        Launch([](GameHarness& game) {
            ProvideOffers();
            game.Boot();
            game.OpenCampaign();
            Get<ICredits>()->SetCredits(Credits::SoftCurrency, 5000, "test");
            Get<ICredits>()->SetCredits(Credits::CommonChestKey, 0, "test");
            // Draws and stores the rotation here, so that the launch to be killed has just the
            // purchase left to write.
            game.Await(Get<IDailyStoreOfferPoolService>()->DrawOffer());
        });
        ExitCodeOfLaunch([frames](GameHarness& game) {
            ProvideOffers();
            game.Boot();
            game.OpenCampaign();
            auto& daily = OpenDailyOffers(game);
            BuySecondSlot(game, daily, false);
            game.Step(frames);
            // SIGKILL cannot be caught: no destructor or shutdown step runs, and only what was
            // already written survives.
            raise(SIGKILL);
        });
        Launch([](GameHarness& game) {
            ProvideOffers();
            game.Boot();
            const bool bought =
                game.Await(Get<IDailyStoreOfferPoolService>()->GetOfferBoughtState(DailyStoreIndex::Slot2));
            const Wallet owned = Owned();
            // Paid and given with the flag, or none of the three.
            if (bought) {
                // From 5000 coins, the key leaves 4100 and one key, and the token leaves 4400 and
                // no key, since Wallet does not count tokens. A mix such as 4100 coins with no key
                // fails.
                EXPECT_TRUE(owned == (Wallet{4100, 1}) || owned == (Wallet{4400, 0}))
                    << owned.coins << " " << owned.keys;
            } else {
                EXPECT_EQ(owned, (Wallet{5000, 0}));
            }
        });
    }
}

}  // namespace
}  // namespace vellmoor
