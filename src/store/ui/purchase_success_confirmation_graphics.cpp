/*
 * Shows the purchase celebration and splits its life into two moments: pushed and gone. Open fills
 * in the popup through the push callback and finishes at the first moment, while RunWhenGone goes
 * on alone until the second and then calls the close action.
 */
#include "store/ui/purchase_success_confirmation_graphics.h"

#include "core/game_services.h"
#include "store/products/product_config.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

namespace {

// The action runs once the popup has gone, however it went: a full-screen push over it counts as closed.
Task<> RunWhenGone(Task<> shown, TaskSource<> pushed, std::function<void()> onClose) {
    co_await UntilEnded(shown);
    // The push callback has normally completed this already. Here it frees Open when the push
    // ended without that callback, since Open would otherwise wait forever.
    pushed.SetResult();
    if (onClose) onClose();
}

}  // namespace

Task<> PurchaseSuccessConfirmationGraphics::Open(QString title, PictureRef picture, std::function<void()> onClose,
                                                 Ref<ProductConfig> product) {
    TaskSource<> pushed;
    Task<> shown = PushAndWait<PurchaseSuccessConfirmationGraphics>(
        Screens::PurchaseSuccess, [=](PurchaseSuccessConfirmationGraphics& popup) {
            pushed.SetResult();
            popup.productTitle_ = title;
            popup.productSprite_ = picture;
            popup.product_ = product;
            popup.productTitleText->SetText(title);
            popup.productImage->SetSource(picture.isEmpty() ? PictureRef(popup.notEnoughtScImage) : picture);
            popup.ShowEquipmentTile();
        });
    // Deliberately not awaited: Open's caller goes on while the popup is still up. The arguments
    // are passed by value, so the routine keeps its own.
    RunWhenGone(std::move(shown), pushed, std::move(onClose));
    co_await UntilEnded(pushed.AsTask());
}

void PurchaseSuccessConfirmationGraphics::ShowEquipmentTile() {
    // Without an assembler this is false even for equipment, so the picture stays visible.
    const bool isEquipment = product_ && product_->RewardType() == ProductRewardType::Equip && equipIconAssembler;
    productImage->setVisible(!isEquipment);
    if (!equipIconAssembler) return;
    equipIconAssembler->setVisible(isEquipment);
    if (isEquipment) equipIconAssembler->AssembleEquipIcon(product_);
}

void PurchaseSuccessConfirmationGraphics::CloseablePopupAfterOpeningSetup() {
    okButton->OnClick.Subscribe(this, &PurchaseSuccessConfirmationGraphics::Close);
    Get<ITouchBlockerService>()->UnblockTouch();
}

REGISTER_QML_TYPES(PurchaseSuccessConfirmationGraphics);

}  // namespace vellmoor
