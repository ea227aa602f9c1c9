/*
 * Takes the item popups through the states that depend on the wallet, the item's level and whether
 * it is worn. Balances are set before a popup opens, and Back closes it again. Within a shot the
 * worn item, the earned items and the last balances carry over from page to page, so the order of
 * the steps matters.
 */
#include "economy/i_credits.h"
#include "inventory/views/wear_equipment_popup_graphics.h"
#include "playtest/gallery.h"
#include "support/equipment.h"

// The item popups, opened on a save that holds the items, with the longest names and the largest numbers.
namespace vellmoor {
namespace {

using enum EquipmentEnum;

// The three token kinds get the same amount, so the slot of the item on show makes no difference.
// Hard currency stays plentiful throughout, which leaves coins and tokens as the only possible
// shortages.
void FillWallet(double coins, double tokens) {
    const auto credits = Get<ICredits>();
    credits->SetCredits(Credits::SoftCurrency, coins, "gallery");
    credits->SetCredits(Credits::HardCurrency, 99999, "gallery");
    credits->SetCredits(Credits::SwordsmanEquipTokenAtk, tokens, "gallery");
    credits->SetCredits(Credits::SwordsmanEquipTokenDef, tokens, "gallery");
    credits->SetCredits(Credits::SwordsmanEquipTokenHP, tokens, "gallery");
}

// Whether the item is worn is the caller's word and is not looked up here, so it has to match the
// inventory. The popup stays open for the caller to close.
void ShowItem(GameHarness& game, const Ref<Equipment>& item, bool isEquipped) {
    game.Await(PopupWearEquipmentGraphics::Open(item, isEquipped));
    game.Advance(1);
}

}  // namespace

// The longest English name, at the top of the tier with the strongest stat, beside a worn item of the same slot.
GALLERY_SHOT("wear-popup") {
    game.OpenCampaign();
    FillWallet(9999999, 99999);
    game.Await(Get<IInventoryService>()->WearEquipment(EarnItem(Quack_s_Boxers, 41, EquipmentTier::Legendary)));
    // Two levels below the 60 of the fully enhanced page, so there is still something to buy.
    ShowItem(game, EarnItem(Beachy_s_Grass_Skirt, 58, EquipmentTier::Heroic), false);
    GalleryShot::SavePage(game, "unworn-affordable");
    game.Back();
    game.Advance(0.5);

    // Now both coins and tokens run short. The item shown is the one put on above, fetched back
    // through its slot.
    FillWallet(12, 3);
    ShowItem(game, game.Await(Get<IInventoryService>()->GetEquippedEquipmentBySlot(AttributeType::Health)), true);
    GalleryShot::SavePage(game, "worn-short");
    game.Back();
    game.Advance(0.5);

    // Coins are plentiful again and only tokens are short, so tapping enhance brings up the notice
    // about tokens.
    FillWallet(9999999, 3);
    ShowItem(game, game.Await(Get<IInventoryService>()->GetEquippedEquipmentBySlot(AttributeType::Health)), true);
    game.Tap("enhanceButton");
    game.Advance(1);
    GalleryShot::SavePage(game, "tokens-short-notice");
    // The first Back closes the notice and the second the popup beneath it.
    game.Back();
    game.Advance(0.5);
    game.Back();
    game.Advance(0.5);

    ShowItem(game, EarnItem(Beachy_s_Grass_Skirt, 60, EquipmentTier::Heroic), false);
    GalleryShot::SavePage(game, "fully-enhanced");
    game.Back();
    game.Advance(0.5);

    // The set whose last bonus has the longest text, scrolled down to it.
    ShowItem(game, EarnItem(Big_Bad_Gnoll_s_Collar, 30, EquipmentTier::Good), false);
    // The last popup found is taken as the one just opened. Its bonus list must not be empty,
    // since the last entry is read without a check.
    const auto* bonuses = game.FindAll<PopupWearEquipmentGraphics>().back()->bonusListGraphics;
    bonuses->entriesScroll->ScrollTo(bonuses->Entries().back().get());
    game.Advance(0.5);
    GalleryShot::SavePage(game, "last-bonuses");
    game.Back();
    game.Advance(0.5);

    // The longest Spanish name.
    FillWallet(9999999, 99999);
    // The wallet is full, so what holds the item back at level 20 is the cap of its tier and not a
    // shortage.
    ShowItem(game, EarnItem(Star_Eater_s_Fang, 20, EquipmentTier::Normal), false);
    GalleryShot::SavePage(game, "tier-cap-tokenless");
    game.Tap("enhanceButton");
    game.Advance(1);
    GalleryShot::SavePage(game, "tier-cap-notice");
    game.Back();
    game.Advance(0.5);
    game.Back();
    game.Advance(0.5);

    // A default-built item that was never earned, to show what the popup makes of one it cannot
    // identify.
    ShowItem(game, std::make_shared<Equipment>(), false);
    GalleryShot::SavePage(game, "unknown-item");
}

// Both popups are opened directly with a character, so no item has to be earned.
GALLERY_SHOT("wear-popup-blocked") {
    game.OpenCampaign();
    game.Await(EquipBlockedByCharacterPopupGraphics::Open(Character::Witch));
    game.Advance(1);
    GalleryShot::SavePage(game, "by-hero");
    game.Back();
    game.Advance(0.5);
    game.Await(EquipBlockedByClassPopupGraphics::Open(Character::Swordsman));
    game.Advance(1);
    GalleryShot::SavePage(game, "by-class");
}

GALLERY_SHOT("recycle-popup") {
    game.OpenCampaign();
    FillWallet(9999999, 99999);
    const auto item = EarnItem(Beachy_s_Grass_Skirt, 60, EquipmentTier::Heroic);
    ShowItem(game, item, false);
    game.Tap("recycleButton");
    game.Advance(1);
    GalleryShot::SavePage(game, "confirm");
    game.Tap("recycleChoice/confirmationButton");
    game.Advance(1);
    // The shot still holds the item after recycling it, so the popup can be opened once more on
    // something already given up.
    ShowItem(game, item, false);
    GalleryShot::SavePage(game, "recycled");
}

}  // namespace vellmoor
