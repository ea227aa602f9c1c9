#pragma once

#include "core/tween_manager.h"
#include "offers/bundles/i_bundle.h"
#include "offers/bundles/offer_bundle.h"
#include "ui/hud/toggleables.h"
#include "ui/time/countdown_label_graphics.h"

namespace vellmoor {

// The campaign screen's button to one offer bundle, with the time left on the offer. It starts hidden, and only the
// campaign screen's processing shows it.
class OfferBundleAccessGraphics : public View {
    Q_OBJECT

public:
    // Between the recovered bundle's popup and the start of its delivery.
    static constexpr double RestoreBundleOpenPopupAndGiveRewardDelay = 0.5;

    // The bundle's name: "Starter", "Struggle2" ...
    VIEW_VALUE(QString, offerBundle, {})
    // The button as it shows; the access counts as shown while it is visible.
    VIEW_REF(QQuickItem, visualsHolder)
    VIEW_REF(Button, openPopupButton)
    VIEW_REF(CountdownLabelGraphics, countdownLabel)
    // How the button grows in when it appears.
    VIEW_VALUE(float, showDuration, 0.3F)

    // After a shown button hid: its bundle was bought or its time ran out.
    Event<> OnVisibilityChanged;

    vellmoor::OfferBundle Bundle() const { return bundleId_; }

    // Delivers a bundle that was paid and never given, or else shows the button, opening the popup by itself the
    // first time the bundle is on offer.
    Routine ProcessPopupAccessAndTryRestore();
    Routine TryShowAndOpenPopup();
    // The first sight of any bundle starts the struggle bundles' cooldown over again.
    Routine ShowAccessStruggleBundleUnlockProcedures();
    Routine GiveAlreadyPurchasedBundle();
    void Show(bool animate);
    void Hide();
    bool IsShown() const;
    // Back from the background: the countdown is read again, and a bundle no longer on offer hides.
    void EvaluateStateAndRestartCooldown();

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine OpenPopupFromButton();
    void StartCountdown();
    // Whether a popup may open now: not once the screen is leaving or the button has gone.
    bool MayPushPopup() const;
    void Log(const QString& message) const;

    vellmoor::OfferBundle bundleId_ = vellmoor::OfferBundle::None;
    Ref<IBundle> bundle_;
    TweenManager tweenManager_;
    RoutineHandle opening_;
};

// The column of offer bundle buttons on the campaign screen: the starter bundle's first, then the struggle bundles'.
class OfferBundleAccessesController : public ToggleableElementGraphics {
    Q_OBJECT

public:
    VIEW_REF(OfferBundleAccessGraphics, starterBundleAccessGraphics)
    VIEW_LIST(OfferBundleAccessGraphics, struggleBundlesAccessGraphics)

    // One access after the other, never two at once, so that at most one popup opens by itself at a time.
    Routine ProcessAllAccessesAndTryRestore();

    bool IsSetup() const override { return isSetup_; }
    bool IsElementActive() const override { return HasVisibleAccess(); }
    bool HasVisibleAccess() const;
    const std::vector<OfferBundleAccessGraphics*>& AllAccesses() const { return allAccesses_; }

private:
    void OnCreate() override;
    void CheckAccessesAndUpdateIgnoreLayout();

    std::vector<OfferBundleAccessGraphics*> allAccesses_;
    bool isSetup_ = false;
};

}  // namespace vellmoor
