/*
 * Runs the veterans' gift from the check to the last chest. One ItemGiveaway object serves both
 * the check and the giving, with the announcement popup awaited in between, so no chest opens on
 * top of it.
 */
#include "hub/item_giveaway_popup_graphics.h"

#include "analytics/screen_events.h"
#include "core/game_services.h"
#include "hub/item_giveaway.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {

Task<> ItemGiveawayPopupGraphics::GiveCompensationItemsIfAnyAndWaitFinish() {
    const Ref<ItemGiveaway> giveaway = co_await ItemGiveaway::Create();
    if (!co_await giveaway->AreThereItemsToGive()) co_return;
    co_await OpenAndWaitToClose();
    co_await giveaway->GiveItems();
}

Task<> ItemGiveawayPopupGraphics::OpenAndWaitToClose() {
    co_await UntilStill();
    isOpen = true;
    // Also ends if the popup is taken away from outside, which skips AfterClosure.
    co_await PushAndWait<ItemGiveawayPopupGraphics>(Screens::ItemGiveawayPopup);
    isOpen = false;
    // Sent once the popup is gone and before the first chest, since the caller awaits this method
    // before giving.
    co_await SendAnalytics<AnalyticsEventWelcomeGift>();
}

REGISTER_QML_TYPES(ItemGiveawayPopupGraphics);

}  // namespace vellmoor
