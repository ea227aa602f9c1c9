/*
 * Drives the equipment popup and the recycle popup through taps and game time, and compares what
 * they show with the inventory, the wallet and the sent events. The helpers read levels and
 * balances from the services, not from the popup, so a label that lags behind cannot hide a wrong
 * payment. Expected prices and refunds come from the same services and settings the game uses, and
 * are taken before an action wherever the action would change them. The last two tests end the
 * game on chosen frames, by quitting or by a kill, and check on the next launch that item, coins
 * and tokens still agree.
 */
#include <csignal>

#include "content/localization/i_localization.h"
#include "content/remote_config/remote_config_getter.h"
#include "economy/i_credits.h"
#include "heroes/i_hero_content_service.h"
#include "inventory/views/recycle_popup_graphics.h"
#include "inventory/views/wear_equipment_popup_graphics.h"
#include "support/equipment.h"
#include "support/game_test.h"
#include "support/remote_values.h"
#include "support/sent_events.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

using enum EquipmentEnum;
using enum UpgradeCostCurrency;

Ref<IInventoryService> Items() {
    return Get<IInventoryService>();
}

// The cast drops any fraction, which is enough for the whole amounts these tests set and pay.
int Balance(Credits credit) {
    return static_cast<int>(Get<ICredits>()->GetCreditValue(credit));
}

void SetBalance(Credits credit, double value) {
    Get<ICredits>()->SetCredits(credit, value, "test");
}

// What the player pays for the levels from `level` on.
EquipmentUpgradeInfo PriceFrom(EquipmentEnum id, int level, int levels) {
    // The probe is never added to the inventory, so asking for a price changes nothing.
    // PriceFrom(id, 3, 5) is the price from level 3 to level 8.
    Equipment probe;
    probe.Entry = EntryOf(id);
    probe.Level = level;
    // Items earned without a tier stop at level 10 here, while Heroic ones reach 60, so the
    // probe's tier leaves room for the levels asked about.
    probe.Tier = EquipmentTier::Heroic;
    return Items()->GetUpgradePrice(probe, levels);
}

bool Shows(const QQuickItem* item) {
    return item->isVisible();
}

class WearPopup : public GameTest {
protected:
    WearPopup() { OpenCampaign(); }

    // Waits half a second of game time after opening, because the popup fills in its labels and
    // buttons only once it is open.
    PopupWearEquipmentGraphics& OpenPopup(const Ref<Equipment>& item, bool isEquipped) {
        Await(PopupWearEquipmentGraphics::Open(item, isEquipped));
        Advance(0.5);
        return Popup();
    }
    // Takes the newest popup found and throws if there is none, so a test fails with a message
    // instead of using an invalid reference. The reference must not be used after the popup
    // closes; fetch it again after reopening.
    PopupWearEquipmentGraphics& Popup() {
        const auto popups = FindAll<PopupWearEquipmentGraphics>();
        if (popups.empty()) throw Error("No wear popup is open");
        return *popups.back();
    }
    bool IsOpen(const char* screen) { return Get<IScreenFlowController>()->IsPopupOpen(screen); }
    // Looks the item up in the loaded inventory instead of trusting the pointer passed in. 0 means
    // the item is not owned, which cannot be mistaken for a level, as levels start at 1.
    int LevelOf(const Ref<Equipment>& item) {
        for (const auto& owned : Await(Items()->LoadAndGetEquipments(Character::None)))
            if (owned->Equals(item)) return owned->Level;
        return 0;
    }
};

TEST_F(WearPopup, ComparesWithTheWornItemAndFollowsWearingAndTakingOff) {
    // Both items are of one kind and go into the same slot, so their level alone decides which is
    // the better one.
    const auto weak = EarnItem(Rookie_s_Knuckles, 2);
    const auto strong = EarnItem(Rookie_s_Knuckles, 9);
    // Opened without the OpenPopup helper, whose half second would hide the state before the
    // labels are filled.
    Await(PopupWearEquipmentGraphics::Open(strong, false));
    EXPECT_TRUE(Popup().itemNameText->Text().isEmpty()) << "the popup fills itself in once it has opened";
    Advance(0.5);
    auto& popup = Popup();
    EXPECT_TRUE(Shows(popup.increaseArrow)) << "the slot is empty";
    EXPECT_EQ(popup.statusText->Color(), popup.betterStatColor);
    EXPECT_EQ(popup.toggleEquippingButton->captionLabel->Text(), "Wear");
    EXPECT_TRUE(Shows(popup.toggleEquippingButtonAlert)) << "it is the recommended item";

    // The same button wears and takes off, so a second tap let through would undo the first.
    Tap("toggleEquippingButton");
    Tap("toggleEquippingButton");
    Advance(0.5);
    EXPECT_TRUE(strong->Equals(Await(Items()->GetEquippedEquipmentBySlot(AttributeType::Attack))))
        << "a double tap wears it once and does not take it off again";
    // The popup now shows the worn item itself, so there is nothing to compare it with, and even
    // the equal arrow stays hidden.
    EXPECT_FALSE(Shows(popup.increaseArrow) || Shows(popup.decreaseArrow) || Shows(popup.equalArrow));
    EXPECT_EQ(popup.statusText->Color(), popup.wornStatColor);
    EXPECT_EQ(popup.toggleEquippingButton->captionLabel->Text(), "Take off");
    EXPECT_FALSE(Shows(popup.toggleEquippingButtonAlert));
    // Wearing the item refreshes the open popup and does not count as opening it again.
    EXPECT_EQ(SentEvents("wear_popup_opened").size(), 1);
    Back();
    Advance(0.5);

    auto& weaker = OpenPopup(weak, false);
    EXPECT_TRUE(Shows(weaker.decreaseArrow));
    EXPECT_EQ(weaker.statusText->Color(), weaker.worseStatColor);
    Back();
    Advance(0.5);

    OpenPopup(strong, true);
    Tap("toggleEquippingButton");
    Advance(0.5);
    // An empty slot is reported as null. The popup stays open and goes back to comparing with
    // nothing, as it did at the start.
    EXPECT_EQ(Await(Items()->GetEquippedEquipmentBySlot(AttributeType::Attack)), nullptr);
    EXPECT_TRUE(Shows(Popup().increaseArrow));
    EXPECT_EQ(Popup().toggleEquippingButton->captionLabel->Text(), "Wear");
}

TEST_F(WearPopup, AtTheCapOfATierTheButtonsSayWhy) {
    struct Case {
        EquipmentTier tier;
        int level;
        QString label;
        bool canTapEnhance;
    };
    // Heroic at level 60 has nowhere left to go, so its button is dead. Normal at level 20 can
    // still go on through a merge, so the button stays active and its tap leads to an explanation.
    for (const Case& cap : {Case{EquipmentTier::Heroic, 60, "Fully enhanced", false},
                            Case{EquipmentTier::Normal, 20, "Highest level of this tier: merge it to go on", true}}) {
        // Both balances are far above any price needed here, so a refused upgrade can only come
        // from the level cap.
        SetBalance(Credits::SoftCurrency, 1e6);
        SetBalance(Credits::SwordsmanEquipTokenDef, 1e6);
        const auto helm = EarnItem(Rookie_s_Headband, cap.level, cap.tier);
        auto& popup = OpenPopup(helm, false);
        EXPECT_EQ(popup.maxEnhancingLabel->Text(), cap.label);
        EXPECT_TRUE(Shows(popup.maxEnhancingLabel));
        EXPECT_FALSE(Shows(popup.scContainer) || Shows(popup.equipTokenContainer));
        EXPECT_TRUE(Shows(popup.disabledFastEnhanceButton));
        EXPECT_FALSE(Shows(popup.fastEnhanceButton));
        EXPECT_EQ(popup.enhanceButton->IsInteractable(), cap.canTapEnhance);
        // The one argument fills both places, as in "Level: 60/60".
        EXPECT_EQ(popup.levelLabel->Text(), Format("Level: {0}/{0}", cap.level));
        if (cap.canTapEnhance) {
            Tap("enhanceButton");
            Advance(0.5);
            EXPECT_TRUE(IsOpen(Screens::EquipUpgradeMaxLevelPopup));
            EXPECT_EQ(LevelOf(helm), cap.level);
            EXPECT_EQ(Balance(Credits::SoftCurrency), 1000000);
            // Closes the explanation; the Back after this block closes the equipment popup below
            // it, so the next case starts from the campaign.
            Back();
            Advance(0.5);
        }
        Back();
        Advance(0.5);
    }
}

// Five taps while the first level is being applied: the other four follow as one upgrade.
TEST_F(WearPopup, QuickTapsAddUpAndEachLevelIsPaidOnce) {
    const auto gloves = EarnItem(Rookie_s_Knuckles, 3);
    // Priced before the first tap, for the five levels from 3 to 8.
    const EquipmentUpgradeInfo five = PriceFrom(Rookie_s_Knuckles, 3, 5);
    // Ten coins more than the price and exactly the tokens needed: a level paid twice or left out
    // would show in what remains.
    SetBalance(Credits::SoftCurrency, five.ScPrice + 10);
    SetBalance(Credits::SwordsmanEquipTokenAtk, five.TokenPrice);
    auto& popup = OpenPopup(gloves, false);
    for (int tap = 0; tap < 5; ++tap) Tap("enhanceButton");
    // The inventory is already at level 4 while the label still says 3, so a check on the label
    // alone would miss the payment.
    EXPECT_EQ(LevelOf(gloves), 4) << "the first tap applies at once";
    EXPECT_EQ(popup.levelLabel->Text(), "Level: 3/10") << "the new level shows after the highlight";
    EXPECT_TRUE(SentEvents("equipment_upgraded").empty());
    RunUntil([&] { return popup.levelLabel->Text() == "Level: 4/10"; }, "the first level shown");
    EXPECT_EQ(SentEvents("equipment_upgraded").size(), 1);
    // The swelling is short, so the scale is sampled on each of 30 frames and its highest value
    // kept; a single reading could fall before or after the peak.
    qreal peak = 1;
    for (int frame = 0; frame < 30; ++frame) {
        Step(1);
        peak = std::max(peak, popup.statusText->scale());
    }
    EXPECT_GT(peak, 1.4) << "the stat swells as it changes";
    Advance(2);
    EXPECT_DOUBLE_EQ(popup.statusText->scale(), 1) << "and settles back";
    EXPECT_EQ(LevelOf(gloves), 8);
    EXPECT_EQ(popup.levelLabel->Text(), "Level: 8/10");
    EXPECT_EQ(Balance(Credits::SoftCurrency), 10);
    EXPECT_EQ(Balance(Credits::SwordsmanEquipTokenAtk), 0);
    // One event for the step from 3 to 4 and one for the four taps joined into the step from 4 to
    // 8.
    EXPECT_EQ(SentEvents("equipment_upgraded").size(), 2);

    Tap("enhanceButton");
    Advance(1);
    EXPECT_EQ(LevelOf(gloves), 8) << "ten coins buy nothing";
    EXPECT_EQ(Balance(Credits::SoftCurrency), 10);
}

TEST_F(WearPopup, FastEnhancePaysForWhatTheWalletCoversEvenAfterTheWalletGrewUnseen) {
    const auto gloves = EarnItem(Rookie_s_Knuckles, 2);
    // The token balance covers exactly the levels from 2 to 5. The test then lets the coins decide
    // how many of them can be bought at a time.
    const EquipmentUpgradeInfo three = PriceFrom(Rookie_s_Knuckles, 2, 3);
    SetBalance(Credits::SoftCurrency, 0);
    SetBalance(Credits::SwordsmanEquipTokenAtk, three.TokenPrice);
    auto& popup = OpenPopup(gloves, true);
    EXPECT_TRUE(Shows(popup.disabledFastEnhanceButton));
    EXPECT_EQ(popup.enhanceSCPriceText->Color(), popup.unavailablePriceColor);

    // The wallet changes while the popup is open and still shows the price as out of reach. The
    // tap must go by the balance at that moment, not by what was drawn.
    SetBalance(Credits::SoftCurrency, PriceFrom(Rookie_s_Knuckles, 2, 1).ScPrice);
    Tap("enhanceButton");
    Advance(1);
    EXPECT_EQ(LevelOf(gloves), 3) << "coins that came in after the last refresh pay the level";
    EXPECT_EQ(Balance(Credits::SoftCurrency), 0);

    // Coins for the two levels from 3 to 5. Reopening the popup makes it count again, which is
    // where the "x2" on the button comes from.
    SetBalance(Credits::SoftCurrency, PriceFrom(Rookie_s_Knuckles, 3, 2).ScPrice);
    Back();
    Advance(0.5);
    OpenPopup(gloves, true);
    EXPECT_TRUE(Shows(Popup().enhanceButtonAlert));
    EXPECT_EQ(Popup().fastEnhanceButton->captionLabel->Text(), "Enhance x2");
    Tap("fastEnhanceButton");
    Advance(1);
    EXPECT_EQ(LevelOf(gloves), 5);
    EXPECT_EQ(Balance(Credits::SoftCurrency), 0);
    // One level and then two have used up the price of three, so buying in parts costs the same
    // tokens as buying at once.
    EXPECT_EQ(Balance(Credits::SwordsmanEquipTokenAtk), 0);
    EXPECT_EQ(SentEvents("equipment_max_upgraded").size(), 1);
}

TEST_F(WearPopup, ShortBalancesPayNothingAndATokenlessItemCostsOnlyCoins) {
    const auto gloves = EarnItem(Rookie_s_Knuckles, 4);
    SetBalance(Credits::SoftCurrency, 1e6);
    // Plenty of coins and no tokens, so that the message can only be about the tokens.
    SetBalance(Credits::SwordsmanEquipTokenAtk, 0);
    OpenPopup(gloves, false);
    Tap("enhanceButton");
    Advance(0.5);
    EXPECT_EQ(Find<Label>("infoText")->Text(), Localize("product_not_enough_tokens_description"));
    EXPECT_EQ(LevelOf(gloves), 4);
    EXPECT_EQ(Balance(Credits::SoftCurrency), 1000000);
    // The first Back closes the message and the second the equipment popup.
    Back();
    Advance(0.5);
    Back();
    Advance(0.5);

    // The tokens are still at 0, so both balances are short now, and the coin shortage is the one
    // the player is told about.
    SetBalance(Credits::SoftCurrency, 10);
    OpenPopup(gloves, false);
    Tap("enhanceButton");
    RunUntil([] { return Get<IScreenFlowController>()->IsPopupOpen(Screens::NotEnoughScPopup); }, "the coin shortage");
    Advance(1);
    Back();
    Advance(1);
    EXPECT_EQ(LevelOf(gloves), 4) << "the coin shortage closed without buying, and nothing is paid";
    EXPECT_EQ(Balance(Credits::SoftCurrency), 10);
    Back();
    Advance(0.5);

    SetBalance(Credits::SoftCurrency, 1e6);
    // This item has no token price, so it goes up a level although the wallet still holds no
    // tokens.
    const auto claw = EarnItem(Rift_Claw, 4);
    auto& popup = OpenPopup(claw, false);
    EXPECT_FALSE(Shows(popup.equipTokenContainer));
    EXPECT_TRUE(Shows(popup.scContainer));
    Tap("enhanceButton");
    Advance(1);
    EXPECT_EQ(LevelOf(claw), 5);
    EXPECT_EQ(Balance(Credits::SoftCurrency), 1000000 - PriceFrom(Rift_Claw, 4, 1).ScPrice);
}

TEST_F(WearPopup, TheSetBonusesShowEveryTierAndLockThoseAboveTheItem) {
    const auto hat = EarnItem(Rookie_s_Armor, 1, EquipmentTier::Good);
    auto& popup = OpenPopup(hat, false);
    const auto& entries = popup.bonusListGraphics->Entries();
    // Entries and bonuses are matched by index below, so the sizes are asserted equal before the
    // loop reads both.
    const auto& bonuses = hat->Entry->Set->bonusList;
    ASSERT_EQ(entries.size(), bonuses.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // A Good item has the first two bonuses, at index 0 and 1; those from index 2 on belong to
        // higher tiers.
        EXPECT_EQ(entries[k]->IsLocked(), k >= 2) << "entry " << k;
        if (bonuses[k].emblem == EmblemType::None) {
            // The multiplier is a fraction, so it is shown times 100: 0.1 reads as 10. Entries
            // that give an emblem have no such number and are passed over.
            EXPECT_EQ(entries[k]->entryDescription->Text(),
                      Localize("popup_equipment_multiplier_entry", Format("{0}", bonuses[k].multiplier * 100.0F)));
            EXPECT_FALSE(entries[k]->entryDescription->Text().contains('.')) << "a share is a whole number";
        }
    }
    EXPECT_EQ(popup.bonusListGraphics->tierNameLabel->Text(), "Good") << "the tier's own name, as the chest shows it";
}

TEST_F(WearPopup, RecyclingRefundsOnceResetsTheLevelAndClosesTheItsPopup) {
    const auto gloves = EarnItem(Rookie_s_Knuckles, 9);
    const int coins = Balance(Credits::SoftCurrency);
    const int tokens = Balance(Credits::SwordsmanEquipTokenAtk);
    const auto& settings = RemoteConfigGetter::GetOrDefault<RecycleEquipmentRemoteConfig>();
    // Both refunds are worked out before recycling, since the item is back at level 1 afterwards
    // and has no spending left to read.
    const int coinRefund = settings.GetCurrencyReturned(Items()->GetSpentCurrency(*gloves, SoftCurrency));
    const int tokenRefund = settings.GetCurrencyReturned(Items()->GetSpentCurrency(*gloves, EquipToken));

    // Earned without a level, so it starts at level 1 with nothing spent on it.
    OpenPopup(EarnItem(Rookie_s_Knuckles), false);
    EXPECT_FALSE(Popup().recycleButton->IsInteractable()) << "a level-1 item has nothing to give back";
    Back();
    Advance(0.5);

    auto& popup = OpenPopup(gloves, false);
    // The point is taken before the first tap, so that the second tap lands on the same spot
    // whatever has opened above the button by then.
    const QPointF recycleAt = popup.recycleButton->mapToScene({20, 20});
    TapAt(recycleAt);
    TapAt(recycleAt);
    Advance(0.5);
    ASSERT_EQ(FindAll<PopupRecycleGraphics>().size(), 1) << "a double tap opens one recycle popup";
    const auto recycle = FindAll<PopupRecycleGraphics>().front();
    // The upper frame shows the item as it is and the result panel a preview of it at level 1. The
    // real item changes only on confirming.
    EXPECT_EQ(recycle->equipmentFrame->Equipment->Level, 9);
    EXPECT_EQ(recycle->recycleResult->equipmentFrame->Equipment->Level, 1);
    EXPECT_EQ(recycle->recycleResult->scLabel->Text(), QString::number(coinRefund));
    EXPECT_EQ(recycle->recycleResult->tokenLabel->Text(), QString::number(tokenRefund));
    Tap(recycle->recycleButton);
    // A second tap at the place of the confirm button, before any frame is stepped. A second
    // refund would show in the balances below.
    TapAt(recycle->recycleButton->mapToScene({10, 10}));
    Advance(1);
    // Recycling keeps the item in the inventory and only takes its level back to 1.
    EXPECT_EQ(LevelOf(gloves), 1);
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins + coinRefund);
    EXPECT_EQ(Balance(Credits::SwordsmanEquipTokenAtk), tokens + tokenRefund);
    EXPECT_FALSE(IsOpen(Screens::RecyclePopup) || IsOpen(Screens::WearEquipmentPopup));
}

TEST_F(WearPopup, TheRecyclePanelShowsATokenLineForEveryItemThatCostTokens) {
    // An empty tokens text means that the amount is not checked, only whether the line is shown.
    struct Case {
        EquipmentEnum id;
        double rate;
        bool showsTokens;
        QString tokens;
    };
    // A rate that gives nothing back still names the tokens spent; a token-free item has no line at all.
    for (const Case& c : {Case{Rookie_s_Knuckles, 0, true, "0"}, Case{Rookie_s_Knuckles, 0.5, true, {}},
                          Case{Rift_Claw, 0.5, false, {}}}) {
        // Starting from no coins makes the balance after recycling equal to the refund itself.
        SetBalance(Credits::SoftCurrency, 0);
        const auto item = EarnItem(c.id, 30, EquipmentTier::Heroic);
        const RecycleEquipmentRemoteConfig settings{.IsRecycleAvailable = true, .SCReturnedPercentage = c.rate};
        // The settings are handed to the popup directly, so each case has its own rate whatever
        // the remote config says. The empty second argument is the callback run after recycling.
        Await(PopupRecycleGraphics::Open(item, {}, settings));
        const auto recycle = FindAll<PopupRecycleGraphics>().front();
        EXPECT_TRUE(recycle->recycleResult->scLabel->Text().isEmpty()) << "filled once the popup has opened";
        Advance(0.5);
        const int coins = settings.GetCurrencyReturned(Items()->GetSpentCurrency(*item, SoftCurrency));
        // With a rate above 0 the refund has to be at least 1000, or a thousands separator would
        // have no place to appear. With rate 0 the refund is 0, and the bound of -1 lets it pass.
        ASSERT_GT(coins, c.rate > 0 ? 999 : -1) << "the price must be large enough to show its digits";
        EXPECT_EQ(recycle->recycleResult->scLabel->Text(), QString::number(coins)) << "no thousands separator";
        EXPECT_EQ(Shows(recycle->recycleResult->tokenContainer), c.showsTokens) << c.rate;
        if (!c.tokens.isEmpty()) EXPECT_EQ(recycle->recycleResult->tokenLabel->Text(), c.tokens);
        Tap(recycle->recycleButton);
        Advance(1);
        // At rate 0 this still holds: the popup closes and the balance stays at 0.
        EXPECT_EQ(Balance(Credits::SoftCurrency), coins);
        EXPECT_FALSE(IsOpen(Screens::RecyclePopup));
    }
}

TEST_F(WearPopup, AnotherHerosItemAndAnUnknownItemOnlySayWhy) {
    Await(EquipBlockedByCharacterPopupGraphics::Open(Character::Witch));
    EXPECT_EQ(Find<Label>("equipBlockedByCharacterPopup/message")->Text(), "") << "filled once it has opened";
    Advance(0.5);
    // The name comes from the hero content, so the check follows whatever name the game shows.
    const QString witch = Get<IHeroContentService>()->GetCharacterContent(Character::Witch)->HeroName;
    EXPECT_EQ(Find<Label>("equipBlockedByCharacterPopup/message")->Text(),
              Format("Only {0} can wear this item.", witch));
    Tap("blockedOkButton");
    Advance(0.5);

    Await(EquipBlockedByClassPopupGraphics::Open(Character::Swordsman));
    Advance(0.5);
    EXPECT_TRUE(Find<Label>("equipBlockedByClassPopup/message")->Text().endsWith("cannot wear this kind of item."));
    Back();
    Advance(0.5);

    // A saved item whose kind the catalogue has dropped.
    const auto unknown = std::make_shared<Equipment>();
    // Only the GUID and the level are set. With no Entry the popups have no kind, price or picture
    // to work from.
    unknown->GUID = 77;
    unknown->Level = 9;
    Await(PopupWearEquipmentGraphics::Open(unknown, false));
    Advance(0.5);
    EXPECT_EQ(Find<Label>("infoText")->Text(), Localize("popup_equipment_unknown_item"));
    EXPECT_FALSE(IsOpen(Screens::WearEquipmentPopup));
    Back();
    Advance(0.5);
    const int coins = Balance(Credits::SoftCurrency);
    // The callback fails the test if it runs, which catches a recycle reported as done even when
    // no coins moved.
    Await(PopupRecycleGraphics::Open(unknown, [] { ADD_FAILURE() << "nothing was recycled"; }, {}));
    Advance(0.5);
    EXPECT_FALSE(IsOpen(Screens::RecyclePopup));
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins);
}

// The remote value is set before the game opens, so the popup never sees the default setting.
class WearPopupWithoutRecycling : public GameTest {
protected:
    WearPopupWithoutRecycling() {
        SetRemoteValue("RecycleEquipment", R"({"IsRecycleAvailable": false, "SCReturnedPercentage": 0.5})");
        OpenCampaign();
    }
};

TEST_F(WearPopupWithoutRecycling, ShowsNoRecycleButton) {
    // At level 9 there would be something to give back, so the missing button is due to the
    // setting and not to the item.
    Await(PopupWearEquipmentGraphics::Open(EarnItem(Rookie_s_Knuckles, 9), false));
    Advance(0.5);
    EXPECT_FALSE(FindAll<PopupWearEquipmentGraphics>().back()->recycleButton->isVisible());
    // Shows that the popup takes taps at all; without it, the check below would also pass on a
    // blocked screen.
    EXPECT_TRUE(CanTap("wearEquipmentPopup/enhanceButton"));
    EXPECT_FALSE(CanTap("wearEquipmentPopup/recycleButton"));
}

// Each launch taps, presses back and quits on a frame of its own, and notes what the popup showed last; the next
// launch finds that in the save.
using WearPopupRestart = RestartTest;

// One line of the notes file, in this order: GUID, level, coins, tokens. The checks read the
// fields by index, so the order here and in the writer must stay the same.
struct Shown {
    int guid = 0;
    int level = 0;
    int coins = 0;
    int tokens = 0;
};

TEST_F(WearPopupRestart, AQuitAtAnyFrameOfAnUpgradeOrARecycleLeavesTheSaveAsShown) {
    const QString notes = folder.path() + "/shown.txt";
    // Gives the four fields of the newest line, or an empty list when there is no file yet, as
    // before the first launch.
    const auto lastNote = [&] {
        QFile file(notes);
        if (!file.open(QIODevice::ReadOnly)) return QStringList();
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts).last().split(' ');
    };
    const auto note = [&](const Shown& shown) {
        // Opened for appending, so each launch adds one line and the line number tells which
        // launch wrote it.
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(
            QString("%1 %2 %3 %4\n").arg(shown.guid).arg(shown.level).arg(shown.coins).arg(shown.tokens).toUtf8());
    };
    for (const int frames : {0, 1, 12, 40}) {
        Launch([&](GameHarness& game) {
            game.OpenCampaign();
            if (const QStringList before = lastNote(); !before.isEmpty()) {
                // Must run before the wallet is set again below, as that overwrites what the
                // previous launch left in the save.
                EXPECT_EQ(Balance(Credits::SoftCurrency), before[2].toInt()) << "before the launch of " << frames;
                EXPECT_EQ(Balance(Credits::SwordsmanEquipTokenAtk), before[3].toInt());
            }
            // The same start for each launch, so the last one can work out what was spent as 5000
            // minus the noted coins.
            SetBalance(Credits::SoftCurrency, 5000);
            SetBalance(Credits::SwordsmanEquipTokenAtk, 100);
            // A new item per launch. Earlier ones stay in the save, which is why the notes carry
            // the GUID.
            const auto gloves = EarnItem(Rookie_s_Knuckles, 4);
            game.Await(PopupWearEquipmentGraphics::Open(gloves, false));
            game.Advance(0.5);
            game.Tap("enhanceButton");
            game.Tap("enhanceButton");
            Shown shown{gloves->GUID};
            // Once the popup is gone the loop has nothing to visit, and the last level seen is
            // kept. The label "Level: 5/10" is cut at the space to "5/10", then at the slash to
            // "5".
            const auto look = [&] {
                for (const auto* popup : game.FindAll<PopupWearEquipmentGraphics>())
                    shown.level = popup->levelLabel->Text().section(' ', 1).section('/', 0, 0).toInt();
            };
            // Looks before each step, so the state of the current frame is noted too. With 0
            // frames Back follows the taps directly.
            for (int frame = 0; frame < frames; ++frame, game.Step()) look();
            game.Back();
            // Goes on for 30 frames so that a level shown while the popup is closing is noted as
            // well.
            for (int frame = 0; frame < 30; ++frame, game.Step()) look();
            look();
            shown.coins = Balance(Credits::SoftCurrency);
            shown.tokens = Balance(Credits::SwordsmanEquipTokenAtk);
            note(shown);
        });
    }
    Launch([&](GameHarness& game) {
        game.OpenCampaign();
        const auto helm = EarnItem(Rookie_s_Headband, 7);
        game.Await(PopupWearEquipmentGraphics::Open(helm, false));
        game.Advance(0.5);
        game.Tap("recycleButton");
        game.Advance(0.5);
        const auto confirm = game.FindAll<PopupRecycleGraphics>().front()->recycleButton;
        // Worked out before the first tap, so that both taps hit the same point even if the button
        // moves or goes away.
        const QPointF point = confirm->mapToScene(QPointF(confirm->width() / 2, confirm->height() / 2));
        game.TapAt(point);
        game.TapAt(point);
        // Noted without another frame, so the recycle has to be in the wallet as soon as the tap
        // returns. The token field holds the defense tokens here, unlike in the lines before it.
        note({helm->GUID, 1, Balance(Credits::SoftCurrency), Balance(Credits::SwordsmanEquipTokenDef)});
    });
    Launch([&](GameHarness& game) {
        game.Boot();
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        // Four launches with an upgrade and one with a recycle.
        ASSERT_EQ(lines.size(), 5);
        const auto items = game.Await(Items()->LoadAndGetEquipments(Character::None));
        for (int launch = 0; launch < lines.size(); ++launch) {
            const QStringList fields = lines[launch].split(' ');
            // Finds the item by the noted GUID, since the order of the loaded items says nothing
            // about the launches.
            const auto item =
                std::ranges::find_if(items, [&](const auto& owned) { return owned->GUID == fields[0].toInt(); });
            ASSERT_NE(item, items.end()) << "launch " << launch;
            if (launch == lines.size() - 1) {
                EXPECT_EQ((*item)->Level, fields[1].toInt()) << "the recycle";
                continue;
            }
            // The coins spent name the levels bought; the label shows a bought level once the tile's highlight is
            // over, so a quit before then leaves it one upgrade behind the save, never ahead of it.
            const int spent = 5000 - fields[2].toInt();
            // Climbs from level 4 until the price reaches the coins spent: nothing spent stays at
            // 4, the price of two levels gives 6. The equality below then rejects an amount that
            // falls between two levels. The loop ends at 10, the cap of this tier.
            int paidLevel = 4;
            while (paidLevel < 10 && PriceFrom(Rookie_s_Knuckles, 4, paidLevel - 4).ScPrice < spent) ++paidLevel;
            EXPECT_EQ(PriceFrom(Rookie_s_Knuckles, 4, paidLevel - 4).ScPrice, spent) << "launch " << launch;
            EXPECT_EQ((*item)->Level, paidLevel) << "launch " << launch;
            EXPECT_LE(fields[1].toInt(), paidLevel) << "launch " << launch;
            // With the save at level 6 the label may have shown 5 or 6, but not 4.
            EXPECT_GE(fields[1].toInt(), paidLevel - 1) << "launch " << launch;
        }
        // The wallet was set anew in each upgrade launch, so only the last note can be compared
        // with the final balance.
        const QStringList last = lines.back().split(' ');
        EXPECT_EQ(Balance(Credits::SoftCurrency), last[2].toInt());
        EXPECT_EQ(Balance(Credits::SwordsmanEquipTokenDef), last[3].toInt());
    });
}

// The game is killed on each of the first frames after an upgrade and after a recycle: the next launch finds the item,
// the coins and the tokens all as they were before it, or all as they were after it.
TEST_F(WearPopupRestart, AKillJustAfterAnUpgradeOrARecycleKeepsThePriceAndTheItemTogether) {
    // The three values are compared as one, so a new level with the old coins equals neither of
    // the two states allowed.
    struct Save {
        int level;
        int coins;
        int tokens;
        bool operator==(const Save&) const = default;
    };
    const Save before{4, 5000, 100};
    const auto saved = [](GameHarness& game) {
        const auto items = game.Await(Items()->LoadAndGetEquipments(Character::None));
        // An empty inventory gives level 0, which matches neither state, so a lost item fails the
        // check.
        return Save{items.empty() ? 0 : items.front()->Level, Balance(Credits::SoftCurrency),
                    Balance(Credits::SwordsmanEquipTokenAtk)};
    };
    // Puts the one item and the wallet back as they were before.
    const auto reset = [&](GameHarness& game) {
        SetBalance(Credits::SoftCurrency, before.coins);
        SetBalance(Credits::SwordsmanEquipTokenAtk, before.tokens);
        auto items = game.Await(Items()->LoadAndGetEquipments(Character::None));
        // On the first launch in a folder there is no item yet and one is earned at level 1; later
        // launches reuse it, so the inventory never holds more than one.
        const auto gloves = items.empty() ? EarnItem(Rookie_s_Knuckles) : items.front();
        // The step is the difference to level 4: 3 for a fresh item, 0 if nothing was saved, -1
        // after a saved upgrade.
        Items()->UpgradeEquipment(gloves, before.level - gloves->Level);
    };
    for (const int frames : {0, 1, 2, 3, 6}) {
        SCOPED_TRACE(frames);
        // A save folder of its own for each frame count, so that no pass starts from what another
        // one left.
        options.dataFolder = folder.filePath(QString::number(frames));
        // Runs one launch that opens the popup for the only item, performs the given action, steps
        // the frames and dies. Gives back the exit code of that launch.
        const auto killedAfter = [&](const std::function<void(GameHarness&)>& act) {
            return ExitCodeOfLaunch([&](GameHarness& game) {
                game.OpenCampaign();
                const auto gloves = game.Await(Items()->LoadAndGetEquipments(Character::None)).front();
                game.Await(PopupWearEquipmentGraphics::Open(gloves, false));
                game.Advance(1);
                act(game);
                game.Step(frames);
                // This signal cannot be caught, so no destructor or closing code gets to write the
                // save. Only what was stored by this frame is there on the next launch.
                raise(SIGKILL);
            });
        };

        // This launch ends normally, so the starting state is in the save before the first kill.
        Launch([&](GameHarness& game) {
            game.OpenCampaign();
            reset(game);
        });
        // The code for a process ended by the signal, 128 + 9 = 137. A launch that stopped earlier
        // for another reason would give a different one, and the checks after it would mean
        // nothing.
        EXPECT_EQ(killedAfter([](GameHarness& game) { game.Tap("enhanceButton"); }), 128 + SIGKILL);
        Launch([&](GameHarness& game) {
            game.OpenCampaign();
            const EquipmentUpgradeInfo price = PriceFrom(Rookie_s_Knuckles, before.level, 1);
            // One tap buys one level, so the only other allowed state is level 5 with the price of
            // that level gone from both balances.
            const Save upgraded{before.level + 1, before.coins - price.ScPrice, before.tokens - price.TokenPrice};
            const Save now = saved(game);
            EXPECT_TRUE(now == before || now == upgraded)
                << "level " << now.level << ", " << now.coins << " coins, " << now.tokens << " tokens";
            // Needed because the upgrade may or may not have been saved, while the recycle below
            // has to start from level 4 either way.
            reset(game);
        });

        EXPECT_EQ(killedAfter([](GameHarness& game) {
                      game.Tap("recycleButton");
                      // The confirm button belongs to the second popup, which needs this time to
                      // open before it can be found and tapped.
                      game.Advance(0.5);
                      game.Tap(game.FindAll<PopupRecycleGraphics>().front()->recycleButton);
                  }),
                  128 + SIGKILL);
        Launch([&](GameHarness& game) {
            game.OpenCampaign();
            // A copy, because the saved item may already be at level 1, where nothing counts as
            // spent. Setting the copy to level 4 gives the refund due whichever state was saved.
            Equipment probe = *game.Await(Items()->LoadAndGetEquipments(Character::None)).front();
            probe.Level = before.level;
            const auto& settings = RemoteConfigGetter::GetOrDefault<RecycleEquipmentRemoteConfig>();
            const Save recycled{
                1, before.coins + settings.GetCurrencyReturned(Items()->GetSpentCurrency(probe, SoftCurrency)),
                before.tokens + settings.GetCurrencyReturned(Items()->GetSpentCurrency(probe, EquipToken))};
            const Save now = saved(game);
            EXPECT_TRUE(now == before || now == recycled)
                << "level " << now.level << ", " << now.coins << " coins, " << now.tokens << " tokens";
        });
    }
}

}  // namespace
}  // namespace vellmoor
