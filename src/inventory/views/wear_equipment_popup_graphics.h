#pragma once

#include "core/tween_manager.h"
#include "inventory/equipment.h"
#include "inventory/i_inventory_service.h"
#include "inventory/views/bonus_entry_graphics.h"
#include "platform/animation/animator.h"
#include "platform/async/task.h"
#include "platform/text/label.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// One item in detail: wear it or take it off, enhance it, recycle it. An upgrade is paid before the level rises, in
// the same frame, so that a quit at any moment leaves the wallet and the item in step.
class PopupWearEquipmentGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // Completes when the popup has been pushed; the inventory screen does not wait for it. An item that the catalogue
    // no longer has gets a notice instead.
    static Task<> Open(Ref<Equipment> equipment, bool isEquipped);

    VIEW_REF(InventoryItemFrameController, equipmentDisplay)
    VIEW_REF(BonusEntryListGraphics, bonusListGraphics)
    VIEW_REF(Button, toggleEquippingButton)
    VIEW_REF(QQuickItem, toggleEquippingButtonAlert)
    VIEW_REF(Button, enhanceButton)
    VIEW_REF(QQuickItem, enhanceButtonAlert)
    VIEW_REF(Button, fastEnhanceButton)
    VIEW_REF(QQuickItem, disabledFastEnhanceButton)
    VIEW_REF(Button, recycleButton)
    VIEW_REF(Label, itemNameText)
    VIEW_REF(Label, levelLabel)
    VIEW_REF(Label, maxEnhancingLabel)
    VIEW_REF(Label, statusText)
    VIEW_REF(Label, enhanceSCPriceText)
    VIEW_REF(Label, enhanceTokenPriceText)
    VIEW_REF(QQuickItem, scContainer)
    VIEW_REF(QQuickItem, equipTokenContainer)
    VIEW_REF(EquipTokenGraphics, equipTokenGraphics)
    VIEW_REF(Picture, topIconImage)
    VIEW_REF(QQuickItem, increaseArrow)
    VIEW_REF(QQuickItem, decreaseArrow)
    VIEW_REF(QQuickItem, equalArrow)
    VIEW_REF(Animator, equipmentUpgradeHighlighter)
    VIEW_VALUE(QColor, normalPriceColor, Qt::white)
    VIEW_VALUE(QColor, unavailablePriceColor, Qt::red)
    VIEW_VALUE(QColor, wornStatColor, Qt::white)
    VIEW_VALUE(QColor, betterStatColor, QColor::fromRgbF(0.2F, 0.7F, 0.2F))
    VIEW_VALUE(QColor, worseStatColor, Qt::red)
    VIEW_VALUE(QColor, equalStatColor, Qt::black)
    // The enhance button's, and its own at the level cap of the item's tier, where a tap only tells what is next.
    VIEW_VALUE(QColor, enhanceTone, Qt::darkGreen)
    VIEW_VALUE(QColor, cappedEnhanceTone, Qt::gray)
    // How the stat text swells and settles after an upgrade.
    TweenConfig statusTweenConfig;

    // The levels that fast enhance asks for: as many as the balances paid at the last refresh.
    int FastEnhanceLevels() const { return fastEnhanceLevels_; }

private:
    struct Comparison {
        Ref<Equipment> slotEquippedEquipment;
        int slotEquippedFinalPower = 0;
        int equipmentFinalPower = 0;
    };

    static Task<Comparison> Compare(Ref<Equipment> equipment, bool isEquipped);

    void CloseablePopupAfterOpeningSetup() override;
    void OnDestroy() override;

    void RefreshUI();
    Routine SetupButtonsVisibility();
    void SetupContainersVisibility();
    void SetupTextsEquipAndFastEnhanceLevels();
    void SetupStatsTexts();
    void SetupIcons();
    void SetupWallet();

    bool IsEquipmentMaxed() const;
    bool IsEquipmentMaxedByCurrentTier() const;
    bool ShowUpgradeRequirements() const { return !IsEquipmentMaxed() && !IsEquipmentMaxedByCurrentTier(); }

    Routine ToggleEquipping();
    Task<> UpdateComparison();

    Routine QueuedEnhanceItem(int levels, bool wasMaxUpgradeUsed);
    Task<bool> EnhanceItem(int levels, bool wasMaxUpgradeUsed);
    Task<> ApplyEnhance(EquipmentUpgradeInfo upgrade, bool wasMaxUpgradeUsed);
    Routine PlayEnhanceSound();
    Routine StatusLabelTween();
    Task<> OpenNotEnoughScPopup(EquipmentUpgradeInfo upgrade, double balance);

    void Recycle();

    Ref<Equipment> equipment_;
    bool isEquipped_ = false;
    Comparison comparison_;
    Credits selectedEquipTokenCredit_{};
    EquipmentUpgradeInfo currentPrices_;
    EquipmentUpgradeInfo currentEquipmentUpgradeInfo_;
    int fastEnhanceLevels_ = 0;
    int queuedAccumulatedEnhance_ = 0;
    bool isRunningQueuedOperation_ = false;
    bool isTogglingEquipment_ = false;
    bool isPlayingEnhanceSfx_ = false;
    bool isRecycleAvailable_ = false;
    qreal statusTextOriginalSize_ = 1;
    TweenManager tweenManager_;
};

// What the two blocked popups share: a message that names a hero.
class EquipBlockedPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    VIEW_REF(Label, messageText)
    VIEW_VALUE(QString, messageLocalizationKey, {})

protected:
    void ShowMessageFor(Character hero);
};

// Says why the selected hero cannot wear another hero's item.
class EquipBlockedByCharacterPopupGraphics : public EquipBlockedPopupGraphics {
    Q_OBJECT

public:
    static Task<> Open(Character equipOwner);

    VIEW_REF(Picture, heroIcon)

private:
    // The portrait and the message come in once the popup has opened.
    void CloseablePopupAfterOpeningSetup() override;

    Character selectedEquipOwner_ = Character::None;
};

// Tells the player that the item's level cannot rise further at its tier.
class EquipUpgradeMaxLevelPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    static Task<> Open();
};

// Says why the hero's class cannot wear the item. Nothing blocks an item by class yet, so nothing opens it.
class EquipBlockedByClassPopupGraphics : public EquipBlockedPopupGraphics {
    Q_OBJECT

public:
    static Task<> Open(Character character);

private:
    void CloseablePopupAfterOpeningSetup() override { ShowMessageFor(selectedEquipOwner_); }

    Character selectedEquipOwner_ = Character::None;
};

}  // namespace vellmoor
