#include "store/ui/product_info_popups.h"

#include "store/products/product_config.h"
#include "ui/hud/button_swappers.h"

namespace vellmoor {

QString WithLineBreaks(QString text) {
    return text.replace("\\n", "\n");
}

Task<> ProductWithConfirmationPopupGraphics::RunUntilAnswered(QString name, Pusher push, ProductConfirmPopupInfo info,
                                                              std::function<void()> onConfirm,
                                                              std::function<void()> onCloseWithoutConfirmation,
                                                              TaskSource<> pushed) {
    const Answer answer = std::make_shared<bool>(false);
    const Task<> shown = push(name, [info, answer, pushed](ProductWithConfirmationPopupGraphics& popup) {
        popup.info_ = info;
        popup.answer_ = answer;
        pushed.SetResult();
    });
    co_await UntilEnded(shown);
    pushed.SetResult();
    // The action runs once the popup is gone, so that what it opens is not hidden under it.
    if (*answer) {
        if (onConfirm) onConfirm();
    } else if (onCloseWithoutConfirmation) {
        onCloseWithoutConfirmation();
    }
}

void ProductWithConfirmationPopupGraphics::CloseablePopupAfterOpeningSetup() {
    SetupProductAndConfirmation(info_, answer_);
}

void ProductWithConfirmationPopupGraphics::SetupProductAndConfirmation(ProductConfirmPopupInfo info, Answer answer) {
    info_ = std::move(info);
    answer_ = answer ? std::move(answer) : std::make_shared<bool>(false);
    if (titleLabel && !info_.PopupTitle.isEmpty()) titleLabel->SetText(info_.PopupTitle);
    if (nameLabel && !info_.ProductDescription.isEmpty()) nameLabel->SetText(info_.ProductDescription);
    if (image && !info_.Icon.isEmpty()) image->SetSource(info_.Icon);
    buttonSwapper->SetupButton([this] { Confirm(); }, info_.TransactionType, info_.Cta);
    if (info_.ProductConfig) buttonSwapper->TrySetButtonIcon(info_.TransactionType, *info_.ProductConfig);
    if (useDetails && detailsLabel) {
        detailsLabel->SetText(info_.Details.trimmed().isEmpty() ? QString() : info_.Details);
        detailsLabel->setVisible(!info_.Details.trimmed().isEmpty());
    }
}

void ProductWithConfirmationPopupGraphics::Confirm() {
    if (IsClosing()) return;
    *answer_ = true;
    Close();
}

Task<> ProductInfoWithActionPopupGraphics::Open(ProductConfirmPopupInfo info, std::function<void()> onConfirm) {
    return OpenWithActions<ProductInfoWithActionPopupGraphics>(Screens::ProductInfoWithActionPopup, std::move(info),
                                                               std::move(onConfirm), {});
}

void ProductChestInfoWithActionPopupGraphics::Open(QString infoText, ProductTransactionType type,
                                                   Ref<ProductConfig> product, QString cta,
                                                   std::function<void()> onConfirm) {
    ProductConfirmPopupInfo info{.ProductDescription = WithLineBreaks(std::move(infoText)),
                                 .Cta = std::move(cta),
                                 .TransactionType = type,
                                 .ProductConfig = std::move(product)};
    OpenWithActions<ProductChestInfoWithActionPopupGraphics>(Screens::PurchaseChestInfoWithActionPopup, std::move(info),
                                                             std::move(onConfirm), {});
}

void ProductInfoPopupGraphics::Open(QString text) {
    Push<ProductInfoPopupGraphics>(Screens::PurchaseMoreInfoPopup, [text = WithLineBreaks(std::move(text))](
                                                                       auto& popup) { popup.infoText->SetText(text); });
}

REGISTER_QML_TYPES(ProductInfoWithActionPopupGraphics, ProductChestInfoWithActionPopupGraphics,
                   ProductInfoPopupGraphics);

}  // namespace vellmoor
