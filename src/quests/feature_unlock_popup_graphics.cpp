/*
 * Shows one unlocked feature in a popup and, as it closes, flies the feature's icon to its item on
 * the screen. OpenAndWaitForClosure finds that item and hands it to the popup with the
 * configuration; the setup fills the view, the button starts the close, and the close routine runs
 * the flight. The answer tells the caller whether the feature may be marked as shown.
 */
#include "quests/feature_unlock_popup_graphics.h"

#include "core/game_services.h"
#include "quests/feature_unlock_config.h"
#include "quests/feature_unlock_token_graphics.h"
#include "quests/i_feature_unlock_service.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

Task<bool> FeatureUnlockPopupGraphics::OpenAndWaitForClosure(Ref<FeatureUnlockConfig> config) {
    const auto icons = co_await Get<IFeatureUnlockService>()->GetFeaturesToUnlockIconObjects();
    const auto icon = icons.find(config->featureName);
    // No popup opens here, and the feature keeps its pending state.
    if (icon == icons.end()) co_return false;

    // The item can be destroyed while the popup is open; the QPointer then turns null instead of
    // dangling.
    const QPointer<QQuickItem> target = icon->second;
    // Answers only once the popup has been popped, so that the next announcement's push is never taken for this one.
    co_return co_await Ask(Screens::FeatureUnlockPopup, &FeatureUnlockPopupGraphics::wasShown_, false,
                           [config, target](FeatureUnlockPopupGraphics& popup) {
                               popup.config_ = config;
                               popup.iconTarget_ = target;
                           });
}

void FeatureUnlockPopupGraphics::AwakeFirstSetup() {
    wasShown_ = true;
    if (!config_) return Close();
    if (config_->HasSpecificUnlockAnimation()) {
        featureImage->setVisible(false);
        Instantiate(config_->specificUnlockAnimation, animationHolder);
    } else {
        featureImage->SetSource(config_->featureIcon);
    }
    featureNameText->SetKey(config_->nameLocaleKey);
}

void FeatureUnlockPopupGraphics::CloseablePopupAfterOpeningSetup() {
    continueButton->OnClick.Subscribe(this, &PopupGraphics::Close);
}

Routine FeatureUnlockPopupGraphics::BeforeCloseRoutine() {
    popupGraphicsGroup->setVisible(false);
    // Lives to the end of the routine, so it covers both the flight and the base class's own
    // close.
    const TouchBlockedScope flying("FeatureUnlockPopupGraphics");
    if (config_) co_await currencyToHolderSpawner->AnimateTokensToHolder(iconTarget_, {}, config_->featureIcon);
    co_await PopupGraphics::BeforeCloseRoutine();
}

// A popup taken away mid-flight must not leave the feature's own icon hidden.
void FeatureUnlockPopupGraphics::OnDestroy() {
    // Undoes the scale of 0 that HideFeaturesToUnlockOriginalIcons sets.
    if (iconTarget_) iconTarget_->setScale(1);
}

REGISTER_QML_TYPES(FeatureUnlockPopupGraphics, FeatureUnlockTokenGraphics);

}  // namespace vellmoor
