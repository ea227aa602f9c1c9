/*
 * Sells a single item through a popup with two bodies, one for an offer from the store and one for
 * a coin shortage. Opening records the offer in a static field, and the popup reads it on waking
 * to choose and fill one body. Buying copies what the answer needs, closes the popup and only then
 * starts the purchase. The feedback step shown at the end is shared with other purchase popups and
 * needs no view of its own.
 */
#include "store/ui/purchase_popup_graphics.h"

#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "offers/i_iap_service.h"
#include "quests/i_quest_service_wrapper.h"
#include "storage/i_cloud_save_service.h"
#include "store/ui/iap_analytics_event_logger.h"
#include "store/ui/product_info_popups.h"
#include "store/ui/purchase_success_confirmation_graphics.h"
#include "store/ui/store_graphics.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

// On success the order is quest event, confirmation, purchase log, cloud upload; the first and
// last are for lasting gifts only. Failure shows one text, picked from the reason and the item's
// failure key.
Task<> IapPurchaseFeedback::Show(IapPurchaseFeedback feedback, bool succeeded, PurchaseFailureReason reason) {
    if (succeeded) {
        if (feedback.isLastingGift) {
            // This service and the cloud save are looked up with a null check: where either is
            // absent its step is left out and the rest goes on.
            if (const auto quests = GameServices::GetService<IQuestServiceWrapper>()) {
                quests->RaiseEvent(QuestObjectiveEnum::IapBought, 1);
            }
        }
        co_await PurchaseSuccessConfirmationGraphics::Open(feedback.title, feedback.picture);
        IAPAnalyticsEventLogger::LogIapProductPurchased(feedback.item, feedback.offerLocation);
        if (feedback.isLastingGift) {
            if (const auto cloud = GameServices::GetService<ICloudSaveService>()) cloud->UploadLocalSave(4);
        }
        co_return;
    }
    // A cancel is told as any failure is: nothing was bought.
    co_await GenericInfoPopupGraphics::Open(Localize(PurchaseFailureTextKey(reason, feedback.failureKey)));
}

// Fills the labels and wires the buttons for either body. The description arrives as a key and is
// localized before its written-out line breaks are replaced, since those stand in the translated
// text. The name and amount arrive ready to show.
void PurchasePopupBodyGraphics::Setup(PurchasePopupGraphics* popup, IAPType item, PictureRef picture, QString name,
                                      QString descriptionKey, QString infoKey, QString amount,
                                      PurchaseOfferLocation offerLocation) {
    popup_ = popup;
    item_ = item;
    offerLocation_ = offerLocation;
    infoKey_ = std::move(infoKey);
    titleLabel->SetText(name);
    descriptionLabel->SetText(WithLineBreaks(Localize(descriptionKey)));
    subtitleLabel->SetText(amount);
    // An offer without an amount hides the subtitle instead of leaving an empty line.
    subtitleLabel->setVisible(!amount.isEmpty());
    icon->SetSource(picture);
    // The store's own price text: the small-symbol form is drawn with the symbol larger than the figures on a button.
    priceLabel->SetText(Get<IIAPService>()->GetLocalizedPriceForIap(item));

    closeButton->OnClick.Subscribe(this, [this] { Close(); });
    infoButton->OnClick.Subscribe(this, &PurchasePopupBodyGraphics::OpenProductInfo);
    // Either button may be missing from a body, so each is wired only if present.
    if (buyButton) buyButton->OnClick.Subscribe(this, &PurchasePopupBodyGraphics::OnBuyButtonClicked);
    if (goToStoreButton) goToStoreButton->OnClick.Subscribe(this, &PurchasePopupBodyGraphics::OnGoToStoreButtonClicked);
    // Held in the body's name, so that it goes with the body however the popup is removed.
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { Close(); });
}

void PurchasePopupBodyGraphics::OpenProductInfo() {
    ProductInfoPopupGraphics::Open(Localize(infoKey_));
}

// The store is a full screen: it takes the popups away.
void PurchasePopupBodyGraphics::OnGoToStoreButtonClicked() {
    StoreGraphics::Open(StoreAnchor::None, PurchaseOfferLocation::None);
}

// Waits until the popup is destroyed, then lifts the touch block. The body may be gone by then, so
// the wait holds a local guarded pointer and nothing after it reads a member.
Task<> PurchasePopupBodyGraphics::Close() {
    const auto flow = Get<IScreenFlowController>();
    flow->PopBackButtonAction(this);
    if (popup_ && !popup_->IsClosing()) popup_->Close();
    const QPointer<PurchasePopupGraphics> popup = popup_;
    co_await Until([popup] { return !popup || popup->IsDestroyed(); });
    Get<ITouchBlockerService>()->UnblockTouch();
}

void PurchasePopupBodyGraphics::OnBuyButtonClicked() {
    // Set before Buy starts and not cleared here, so a double tap makes one purchase.
    if (isBuying_) return;
    isBuying_ = true;
    Buy();
}

// Touch is blocked from the tap until Close has seen the popup destroyed, which is before the
// purchase service is called. Only locals are used after that wait.
Task<> PurchasePopupBodyGraphics::Buy() {
    // Everything the answer needs is copied before the popup goes.
    // A coin pack of the shortage celebrates with the celebration's own purse; a gift always with its own picture.
    const bool isGift = IapConstants::IsGift(item_);
    // With isNotEnoughIAP set, a coin pack passes an empty picture; without it the same pack
    // passes the icon's source. The failure key depends on the gift test alone.
    IapPurchaseFeedback feedback{item_, titleLabel->Text(),
                                 isNotEnoughIAP && !isGift ? PictureRef() : PictureRef(icon->Source()), offerLocation_,
                                 isGift ? "popup_trinket_failure" : "popup_scpack_failure"};
    const auto iap = Get<IIAPService>();
    Get<ITouchBlockerService>()->BlockTouch();
    co_await Close();
    iap->PurchaseIap(
        feedback.item,
        [feedback](bool succeeded, PurchaseFailureReason reason) {
            IapPurchaseFeedback::Show(feedback, succeeded, reason);
        },
        IAPTransactionData::Default());
}

// Lifts the block also when the body is destroyed by something other than its own Close.
void PurchasePopupBodyGraphics::OnDestroy() {
    Get<ITouchBlockerService>()->UnblockTouch();
}

PurchasePopupOffer PurchasePopupGraphics::lastOffer_;

Task<> PurchasePopupGraphics::Open(PurchaseOfferLocation offerLocation) {
    // Replaces the whole record, so the name, picture and keys of an earlier store offer do not
    // linger. It must precede the push, which passes no arguments.
    lastOffer_ = {.isInStore = false, .offerLocation = offerLocation};
    return Push<PurchasePopupGraphics>(Screens::PurchasePopup);
}

Task<> PurchasePopupGraphics::Open(IAPType item, PictureRef picture, QString name, QString descriptionKey,
                                   QString infoKey, QString amount, PurchaseOfferLocation offerLocation) {
    // The leading true marks a store offer, which sends AwakeFirstSetup to the simple body.
    lastOffer_ = {true,
                  item,
                  std::move(picture),
                  std::move(name),
                  std::move(descriptionKey),
                  std::move(infoKey),
                  std::move(amount),
                  offerLocation};
    return Push<PurchasePopupGraphics>(Screens::PurchasePopup);
}

void PurchasePopupGraphics::AwakeFirstSetup() {
    Get<ITouchBlockerService>()->UnblockTouch();
    const PurchasePopupOffer& offer = lastOffer_;
    // Exactly one body is visible and set up, so just one back key action is registered for the
    // popup.
    simpleBody->setVisible(offer.isInStore);
    completeBody->setVisible(!offer.isInStore);
    if (offer.isInStore) {
        simpleBody->Setup(this, offer.item, offer.picture, offer.name, offer.descriptionKey, offer.infoKey,
                          offer.amount, offer.offerLocation);
    } else {
        // The shortage offer carries only a location; its item is fixed here, and its texts,
        // picture and amount come from the view's own values.
        completeBody->Setup(this, IAPType::ScNotEnoughPack, PictureRef(notEnoughSCImage), Localize(notEnoughSCName),
                            notEnoughSCDescription, notEnoughSCInfo, LocalizeAmount(notEnoughSCAmount),
                            offer.offerLocation);
    }
}

REGISTER_QML_TYPES(PurchasePopupBodyGraphics, PurchasePopupGraphics);

}  // namespace vellmoor
