#pragma once

#include "platform/services/i_billing_sdk.h"
#include "ui/kit/button.h"

namespace vellmoor {

// The test store's question before each purchase. It lies over everything, the touch blocker and the loading overlay
// included, as a store's own sheet would; the back key cancels.
class TestPurchaseSheetGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, productTitle)
    VIEW_REF(Label, priceText)
    VIEW_REF(Button, acceptButton)
    VIEW_REF(Button, cancelButton)

    // Makes the test store ask with this sheet.
    static void UseForTestPurchases();
    // Whether the player accepted.
    static Task<bool> Ask(BillingProduct product);

private:
    Task<bool> Answer();
};

}  // namespace vellmoor
