#pragma once

#include "core/constants/purchase_offer_location.h"
#include "platform/animation/tween.h"
#include "platform/scene/view.h"
#include "store/store_types.h"
#include "ui/kit/scroll_view.h"
#include "ui/screen_flow/i_setup_awaitable.h"

namespace vellmoor {

// The store's screen, "StoreScene": one long column of sections (trinkets, crystals, coins, chests, chest bundles,
// the offers of the day), each of product cards. It opens scrolled to a section, the chests on the first visit ever,
// and while any card runs a purchase it locks the menu bar and the back key and shows that it is busy.
class StoreGraphics : public View, public ISetupAwaitable {
    Q_OBJECT

public:
    // Opens the store, or scrolls the open one to that section within half a second. The override is the offer
    // location that the products which follow it report until the store closes; None for their own.
    static Task<> Open(StoreAnchor focus, PurchaseOfferLocation offerLocationOverride = PurchaseOfferLocation::None);

    // Hidden for good once the player owns every trinket, the full blessing or no ads.
    VIEW_LIST(QQuickItem, objectsToHideAllTrinkets)
    VIEW_REF(QQuickItem, transactionFeedback)
    VIEW_REF(ScrollView, sellingItemsScrollableView)
    VIEW_REF(QQuickItem, trinketsAnchor)
    VIEW_REF(QQuickItem, hcAnchor)
    VIEW_REF(QQuickItem, scAnchor)
    VIEW_REF(QQuickItem, chestsAnchor)
    VIEW_REF(QQuickItem, chestBannersAnchor)
    VIEW_REF(QQuickItem, dailyOffersAnchor)
    // The Loaders of the sections' cards, made one a frame so that no frame makes them all.
    VIEW_LIST(QQuickItem, sectionContents)

    static bool IsOpen() { return isOpen_; }
    // Once every section has its cards.
    bool IsSetup() const override { return areSectionsBuilt_; }
    bool IsLocked() const { return isLocked_; }
    // Throws for None and for any value that is no section.
    QQuickItem* GetAnchorRectTransform(StoreAnchor anchor) const;
    void FocusOnTargetAnchor(StoreAnchor anchor);
    // True while a focus tween runs.
    bool IsFocusing() const { return focus_.IsActive(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine BuildSections();
    Routine WatchFocus();
    void LockStore();
    void UnlockStore();
    void UpdateTrinketsVisibility();
    void OnBackButtonAction();

    static inline StoreAnchor targetAnchor_ = StoreAnchor::None;
    static inline bool isOpen_ = false;
    static inline bool hasPendingFocus_ = false;

    bool isLocked_ = false;
    bool areSectionsBuilt_ = false;
    Lifetime backKeyLock_{"BackKeyLockLock"};
    Tween focus_;
};

}  // namespace vellmoor
