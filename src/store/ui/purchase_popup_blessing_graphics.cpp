/*
 * Offers one product next to the full blessing, each with its own price, information and buy
 * button. Opening copies the product's details into the popup, which passes them to its body once
 * it wakes. A purchase gathers everything its answer needs, blocks touch, closes the popup and
 * then calls the purchase service. The callback owns that data and the touch block, so it works
 * without the popup.
 */
#include "store/purchase_popup_blessing_graphics.h"

#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "offers/i_iap_service.h"
#include "store/products/product_config.h"
#include "store/ui/product_info_popups.h"
#include "store/ui/purchase_popup_graphics.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

// Ends the block after the feedback on success and failure alike. The reference held by value
// keeps the lifetime alive while the feedback is awaited.
Task<> ShowAndUnblock(IapPurchaseFeedback feedback, bool succeeded, PurchaseFailureReason reason,
                      Ref<Lifetime> blocking) {
    co_await UntilEnded(IapPurchaseFeedback::Show(std::move(feedback), succeeded, reason));
    blocking->End();
}

}  // namespace

Task<> PurchasePopupBlessingGraphics::Open(Ref<ProductConfig> product, PurchaseOfferLocation location) {
    // A product that cannot be bought with real money opens nothing: the missing price is logged,
    // and a null product returns quietly.
    const auto price = product ? product->TryGetPrice<ProductIapPrice>(ProductTransactionType::Iap) : nullptr;
    if (!price) {
        if (product) product->LogMissingPriceError(ProductTransactionType::Iap);
        co_return;
    }
    co_await Push<PurchasePopupBlessingGraphics>(
        Screens::PurchasePopupBlessing,
        [item = price->IapType(), name = product->Title(), info = product->Info(), description = product->Description(),
         location](PurchasePopupBlessingGraphics& popup) {
            popup.item_ = item;
            popup.productName_ = name;
            popup.productInfo_ = info;
            popup.productDescription_ = description;
            popup.offerLocation_ = location;
        });
}

void PurchasePopupBlessingGraphics::AwakeFirstSetup() {
    Get<ITouchBlockerService>()->UnblockTouch();
    completeBody->Setup(this, item_, productName_, productDescription_, productInfo_, offerLocation_);
}

IAPType PurchasePopupBodyBlessingGraphics::FullBlessing() const {
    // A configured name that does not parse falls back to the standard full blessing. Image, price
    // and purchase all ask here, so they agree on the item.
    return ParseEnum<IAPType>(fullBlessingIAP).value_or(IAPType::FullBlessing);
}

void PurchasePopupBodyBlessingGraphics::Setup(PurchasePopupBlessingGraphics* popup, IAPType item, QString name,
                                              QString description, QString info, PurchaseOfferLocation offerLocation) {
    popup_ = popup;
    item_ = item;
    info_ = std::move(info);
    offerLocation_ = offerLocation;
    const auto iap = Get<IIAPService>();
    titleLabel->SetText(name);
    titleLabelFullBlessing->SetKey(fullBlessingTitleKey);
    descriptionLabel->SetText(WithLineBreaks(description));
    icon->SetSource(iap->GetIapImage(item));
    iconFullBlessing->SetSource(iap->GetIapImage(FullBlessing()));
    infoLabelGift->SetText(info_);
    contentsLabelFullBlessing->SetKey(fullBlessingDescriptionKey);
    constexpr std::array kContents = {IAPType::TrinketOfOpening, IAPType::GiftOfAbundance, IAPType::GiftOfPerseverance,
                                      IAPType::NoAds};
    // Bounded by both lists: a view with three icons shows the first three items, and a fifth icon
    // would keep its own picture.
    for (std::size_t k = 0; k < contentIconsFullBlessing.size() && k < kContents.size(); ++k)
        contentIconsFullBlessing[k]->SetSource(iap->GetIapImage(kContents[k]));
    priceLabelGift->SetText(iap->GetLocalizedPriceForIap(item));
    priceLabelFullBlessing->SetText(iap->GetLocalizedPriceForIap(FullBlessing()));

    closeButton->OnClick.Subscribe(this, [this] { Close(); });
    infoButtonGift->OnClick.Subscribe(this, [this] { ProductInfoPopupGraphics::Open(info_); });
    infoButtonFullBlessing->OnClick.Subscribe(
        this, [this] { ProductInfoPopupGraphics::Open(Localize(fullBlessingInfoKey)); });
    // The two buttons differ in the last argument: the gift's purchase starts while the popup is
    // still closing, the blessing's only after it is gone.
    buyButtonGift->OnClick.Subscribe(this, [this] { Buy(item_, titleLabel->Text(), false); });
    buyButtonBlessing->OnClick.Subscribe(this, [this] { Buy(FullBlessing(), titleLabelFullBlessing->Text(), true); });
    // Held in the body's name, so that it goes with the body however the popup is removed.
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { Close(); });
}

// Completes when the popup is destroyed, not merely closing. The body may go with it, so the wait
// uses a local guarded pointer and touches no member afterwards. A call during closing skips the
// second close but still waits.
Task<> PurchasePopupBodyBlessingGraphics::Close() {
    Get<IScreenFlowController>()->PopBackButtonAction(this);
    if (popup_ && !popup_->IsClosing()) popup_->Close();
    const QPointer<PurchasePopupBlessingGraphics> popup = popup_;
    co_await Until([popup] { return !popup || popup->IsDestroyed(); });
}

// Touch stays blocked from the tap until the purchase has been answered and its feedback shown.
Task<> PurchasePopupBodyBlessingGraphics::Buy(IAPType item, QString title, bool waitsForClose) {
    // The flag is not cleared here, so one popup starts at most one purchase.
    if (isBuying_) co_return;
    isBuying_ = true;
    // The product's own item fails as a coin pack does unless it is a gift; the full blessing as a gift.
    const bool failsAsGift = item == FullBlessing() || IapConstants::IsGift(item);
    // Built before any close, because the title, picture and location come from the body, which
    // may not outlive the wait below.
    IapPurchaseFeedback feedback{.item = item,
                                 .title = std::move(title),
                                 .picture = Get<IIAPService>()->GetIapImage(item),
                                 .offerLocation = offerLocation_,
                                 .failureKey = failsAsGift ? "popup_trinket_failure" : "popup_scpack_failure",
                                 .isLastingGift = true};
    const auto iap = Get<IIAPService>();
    // Shared with the callback, since the block must last beyond this coroutine.
    const auto blocking = std::make_shared<Lifetime>("PurchasePopupBlessing buying");
    Get<ITouchBlockerService>()->BlockTouch(*blocking);
    if (waitsForClose) {
        co_await Close();
    } else {
        Close();
    }
    // From here on only locals are used; after the awaited close `this` may be gone.
    iap->PurchaseIap(
        feedback.item,
        [feedback, blocking](bool succeeded, PurchaseFailureReason reason) {
            ShowAndUnblock(feedback, succeeded, reason, blocking);
        },
        IAPTransactionData::Default());
}

REGISTER_QML_TYPES(PurchasePopupBodyBlessingGraphics, PurchasePopupBlessingGraphics);

}  // namespace vellmoor
