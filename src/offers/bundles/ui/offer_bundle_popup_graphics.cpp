#include "offers/bundles/ui/offer_bundle_popup_graphics.h"

#include <QPointer>
#include <cmath>

#include "content/localization/i_localization.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/logging/verbose_log.h"
#include "offers/bundles/i_bundle_service.h"
#include "offers/bundles/offer_bundle_config.h"
#include "offers/bundles/offer_bundle_events.h"
#include "offers/i_bundle_support_service.h"
#include "offers/purchases/iap_types.h"
#include "platform/assets/picture.h"
#include "platform/system/application.h"
#include "platform/text/format.h"
#include "storage/i_cloud_save_service.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {

REGISTER_QML_TYPES(OfferBundleProductInfoGraphics, OfferBundlePopupGraphics);

void OfferBundleProductInfoGraphics::Setup(const BundleRewardProductEntry& entry) {
    const ProductConfig& product = *entry.ProductConfig;
    const bool alternative = useProductAlternativeIcon && !product.AlternativeIcon().isEmpty();
    icon->SetSource(alternative ? product.AlternativeIcon() : product.Icon());
    nameLabel->SetText(product.Title());
    // Each template has its own prefix: "x" before a count of chests, none before an amount of currency.
    countLabel->SetText(nonCurrencyCountPrefix + LocalizeAmount(entry.Quantity));
}

Task<> OfferBundlePopupGraphics::Open(vellmoor::OfferBundle bundle, std::function<void()> onClose, bool delivering) {
    const QString scene = GetOfferBundleSceneName(bundle);
    // The popups open from the campaign screen's own queue and from its buttons, never over a block of the default
    // key that is theirs to free: a screen push begun meanwhile keeps its block.
    return Push<OfferBundlePopupGraphics>(
        scene,
        [=](OfferBundlePopupGraphics& popup) {
            popup.offerBundle_ = bundle;
            popup.onClose_ = onClose;
            popup.delivering_ = delivering;
        },
        PopupTouch::LeaveDefaultKey);
}

Task<> OfferBundlePopupGraphics::OpenAndWaitClosure(vellmoor::OfferBundle bundle) {
    return PushAndWait<OfferBundlePopupGraphics>(GetOfferBundleSceneName(bundle),
                                                 [=](OfferBundlePopupGraphics& popup) { popup.offerBundle_ = bundle; });
}

QString OfferBundlePopupGraphics::GetOfferBundleSceneName(vellmoor::OfferBundle bundle) {
    switch (bundle) {
        case vellmoor::OfferBundle::Starter:
            return Screens::OfferBundleStarterPopup;
        case vellmoor::OfferBundle::Struggle2:
        case vellmoor::OfferBundle::Struggle3:
        case vellmoor::OfferBundle::Struggle4:
        case vellmoor::OfferBundle::Struggle5:
            return Screens::OfferBundleStrugglePopup;
        default:
            throw std::invalid_argument("No offer bundle popup for " + EnumName(bundle).toStdString());
    }
}

int OfferBundlePopupGraphics::DiscountPercentage(const Decimal& discountRatio) {
    // In single precision, as the badge has always been worked out: 0.599 shows 59.
    const float percent = static_cast<float>(discountRatio.ToDouble()) * 100.0F;
    return static_cast<int>(std::floor(percent));
}

void OfferBundlePopupGraphics::AwakeFirstSetup() {
    bundle_ = Get<IBundleService>()->GetBundleById(OfferBundleNames::GetProductName(offerBundle_));
    const auto support = Get<IBundleSupportService>();
    // From the start: a delivery may end before the opening animation does.
    support->OnBundleRewardGiven.Subscribe(this, &OfferBundlePopupGraphics::OnRewardGiven);

    pricesAndDiscount_ = support->GetPricesAndDiscount(offerBundle_);
    priceLabel->SetText(pricesAndDiscount_.Price);
    noDiscountPriceLabel->SetText(pricesAndDiscount_.NoDiscountPrice);
    const int percentage = DiscountPercentage(pricesAndDiscount_.DiscountRatio);
    discountPercentageLabel->SetText(QString::number(percentage) + percentageSuffix);
    if (discountHolder) discountHolder->setVisible(percentage > 0);
    noDiscountPriceLabel->setVisible(percentage > 0);

    const auto config = support->GetBundleConfig(offerBundle_);
    if (!config) return;
    if (hasDynamicChestIcon) {
        if (chestIconBackground) chestIconBackground->SetSource(config->MainChestBackground());
        if (chestIcon) chestIcon->SetSource(config->MainChestIcon());
    }
    const OfferBundlePopupLocalizationSet& texts = config->LocalizationSet();
    titleLabel->SetText(texts.Title());
    durationEndLabel->SetText(texts.DurationEnd());
    closeLabel->SetText(texts.Close());
    ctaLabel->SetText(texts.CallToAction());
    StartCountdown();
    for (const BundleRewardProductEntry& entry : config->ProductConfigEntries()) {
        if (!entry.ProductConfig) continue;
        const bool isCurrency = entry.ProductConfig->RewardType() == ProductRewardType::Currency;
        Instantiate<OfferBundleProductInfoGraphics>(isCurrency ? infoGraphicsTemplateCurrency : infoGraphicsTemplate,
                                                    infoHolder)
            ->Setup(entry);
    }
    Application::OnPause.Subscribe(this, [this](bool isPaused) {
        if (!isPaused) StartCountdown();
    });
    transactionFeedback->setVisible(false);
    // Its chord lands as the opening ends.
    PlaySfx(SoundNames::OFFERBUNDLEAPPEAR);
}

void OfferBundlePopupGraphics::CloseablePopupAfterOpeningSetup() {
    isOpen_ = true;
    purchaseButton->OnClick.Subscribe(this, &OfferBundlePopupGraphics::TryPurchase);
    // The delivery may have been quicker than the opening.
    if (rewardGiven_)
        OnRewardGiven(offerBundle_);
    else if (delivering_)
        DisableCloseButtons();
}

void OfferBundlePopupGraphics::StartCountdown() {
    if (bundle_) countdownLabel->StartCountDown(std::max(0, bundle_->GetRemainingSecondsToExpire()));
}

void OfferBundlePopupGraphics::SetBusy(bool busy) {
    isBusy_ = busy;
    transactionFeedback->setVisible(busy);
}

void OfferBundlePopupGraphics::TryPurchase() {
    if (isBusy_ || hasPurchased_ || delivering_ || !bundle_ || IsClosing()) return;
    SetBusy(true);
    DisableCloseButtons();
    // The answer may come after the popup has gone; it needs nothing of the popup but what it showed.
    const QPointer<OfferBundlePopupGraphics> self(this);
    const vellmoor::OfferBundle bundle = offerBundle_;
    const Ref<IBundle> offered = bundle_;
    const BundlePricesAndDiscount shown = pricesAndDiscount_;
    bundle_->TryPurchase([self, bundle, offered, shown](bool succeeded, QString reason) {
        if (succeeded) {
            SendAnalytics<AnalyticsEventBundlePurchased>(bundle, offered->GetRemainingSecondsToExpire(), shown);
        }
        if (self && !::vellmoor::IsDestroyed(self)) self->OnPurchaseEnded(succeeded, reason);
        if (!succeeded) return;
        if (const auto cloud = GameServices::GetService<ICloudSaveService>()) cloud->UploadLocalSave(4);
    });
}

void OfferBundlePopupGraphics::OnPurchaseEnded(bool succeeded, const QString& reason) {
    if (succeeded) {
        SetBusy(false);
        // The close buttons stay off: the popup closes once the reward has been given.
        hasPurchased_ = true;
        return;
    }
    VerboseLog::TryLog(VerboseLoggingGroup::Bundles, "Bundles",
                       QString("Purchase for %1 failed: %2").arg(EnumName(offerBundle_), reason));
    const QPointer<OfferBundlePopupGraphics> self(this);
    const auto known = ParseEnum<PurchaseFailureReason>(reason);
    const QString textKey = known ? PurchaseFailureTextKey(*known, failureMessageKey) : failureMessageKey;
    GenericInfoPopupGraphics::Open(Localize(textKey), [self] {
        if (self && !::vellmoor::IsDestroyed(self)) self->SetBusy(false);
    });
    EnableCloseButtons();
}

void OfferBundlePopupGraphics::OnRewardGiven(vellmoor::OfferBundle bundle) {
    if (bundle != offerBundle_) return;
    rewardGiven_ = true;
    // Before its opening has ended a popup cannot close; it does as soon as its buttons are wired.
    if (!isOpen_) return;
    EnableCloseButtons();
    Close();
}

void OfferBundlePopupGraphics::OnDestroy() {
    // Removed from outside, a popup gets no AfterClosure; whoever waits for it is told all the same.
    if (!IsClosing() && onClose_) std::exchange(onClose_, {})();
}

void OfferBundlePopupGraphics::AfterClosure() {
    if (onClose_) std::exchange(onClose_, {})();
}

}  // namespace vellmoor
