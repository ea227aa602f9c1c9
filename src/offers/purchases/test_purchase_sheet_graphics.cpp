/*
 * Puts a yes-or-no question before a test purchase. UseForTestPurchases hands Ask to LocalBilling
 * as its confirmation; Ask then makes a sheet, fills it in, awaits Answer and destroys it before
 * giving the result back.
 */
#include "offers/purchases/test_purchase_sheet_graphics.h"

#include "core/game_services.h"
#include "platform/scene/input.h"
#include "platform/scene/stage.h"
#include "platform/services/local_billing.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {

void TestPurchaseSheetGraphics::UseForTestPurchases() {
    LocalBilling::ConfirmTestPurchase = &TestPurchaseSheetGraphics::Ask;
}

Task<bool> TestPurchaseSheetGraphics::Ask(BillingProduct product) {
    const auto sheet = Instantiate<TestPurchaseSheetGraphics>("TestPurchaseSheet", Stage::Root());
    sheet->productTitle->SetText(product.localizedTitle.isEmpty() ? product.id : product.localizedTitle);
    sheet->priceText->SetText(product.localizedPriceString);
    const bool accepted = co_await sheet->Answer();
    Destroy(sheet);
    co_return accepted;
}

Task<bool> TestPurchaseSheetGraphics::Answer() {
    // The lock on the back button and both click handlers are tied to this lifetime, which ends
    // with the coroutine.
    const Lifetime asking("test purchase");
    // The back key cancels the purchase, and nothing behind the sheet.
    if (const auto screenFlow = GameServices::GetService<IScreenFlowController>()) screenFlow->LockBackButton(asking);
    std::optional<bool> answer;
    acceptButton->OnClick.Subscribe(asking, [&] { answer = true; });
    cancelButton->OnClick.Subscribe(asking, [&] { answer = false; });
    co_await Until([&] { return answer.has_value() || Input::BackPressed(); });
    // Still empty when the back key ended the wait, and that counts as a refusal.
    co_return answer.value_or(false);
}

REGISTER_QML_TYPES(TestPurchaseSheetGraphics);

}  // namespace vellmoor
