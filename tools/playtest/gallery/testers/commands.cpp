#include "core/game_services.h"
#include "offers/ads/i_ads_service.h"
#include "platform/services/i_ad_sdk.h"
#include "platform/services/settings.h"
#include "playtest/gallery.h"
#include "qa/commands/currency_to_hud_test_popup_graphics.h"
#include "qa/commands/qa_tools_ads.h"
#include "ui/hud/currency_token_graphics.h"

using namespace vellmoor;

// The testers' currency popup over the main menu: as it opens, with the coins of a tap on their way to the wallet and
// a tap on the gems just done, and once they have all arrived.
GALLERY_SHOT("qa-currency-popup") {
    game.OpenMainMenu();
    CurrencyToHudTestPopupGraphics::Open();
    game.RunUntil([&] { return game.CanTap("earnHardCurrency"); }, "the popup");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "open");
    game.Tap("earnSoftCurrency");
    game.Tap("earnHardCurrency");
    game.Advance(0.35);
    GalleryShot::SavePage(game, "flying");
    game.RunUntil([&] { return game.FindAll<CurrencyTokenGraphics>().empty(); }, "the tokens");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "earned");
}

// The ad service's mediation debugger: both units loaded, then a unit whose load was refused, with the verbose log on.
GALLERY_SHOT("qa-mediation-debugger") {
    game.OpenMainMenu();
    const auto ads = Get<IAdsService>();
    game.RunUntil([&] { return game.Await(ads->HasRewardedVideo()); }, "a rewarded video");
    QA::QAToolsAds::ShowMediationDebug();
    game.RunUntil([&] { return game.CanTap("MediationDebugger/closeButton"); }, "the debugger");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "loaded");
    Settings::Set("ads/no_fill", "true");
    QA::QAToolsAds::TurnOnVerboseLogging();
    Get<IAdSdk>()->Load(AdKind::Interstitial, "probe-interstitial");
    game.Advance(1);
    GalleryShot::SavePage(game, "refused");
}
