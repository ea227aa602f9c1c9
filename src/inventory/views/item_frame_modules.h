#pragma once

#include "inventory/views/item_frame.h"

namespace vellmoor {

// The cover of an item that cannot be used here. It is its own look.
class InventoryItemFrameBlockerModule : public InventoryItemFrameModule {
    Q_OBJECT

public:
    void Setup(const Ref<Equipment>&) override { setVisible(false); }
    void SetBlocked(bool isBlocked) override { setVisible(isBlocked); }
};

// The mark of a special item. It is its own look.
class InventoryItemFrameRarityModule : public InventoryItemFrameModule {
    Q_OBJECT

public:
    void Setup(const Ref<Equipment>& item) override { setVisible(item && item->Entry->Has(EquipmentFlags::Special)); }
};

class InventoryItemFrameEmblemsModule : public InventoryItemFrameModule {
    Q_OBJECT

public:
    VIEW_LIST(Picture, emblemIcons)
    void Setup(const Ref<Equipment>& item) override;
};

class InventoryItemFrameLevelModule : public InventoryItemFrameModule {
    Q_OBJECT

public:
    VIEW_REF(Label, levelLabel)
    void Setup(const Ref<Equipment>& item) override;
};

// One star for each tier above Worn.
class InventoryItemFrameTierModule : public InventoryItemFrameModule {
    Q_OBJECT

public:
    VIEW_LIST(QQuickItem, starsList)

    static constexpr auto NewStarAnim = "New_star_equipment";

    void Setup(const Ref<Equipment>& item) override;
    Q_INVOKABLE void TryUpgradeTierVisual() { ShowStars(equipTier_ + 1); }
    // Plays the new-star state on the animators of the last star shown, the one of the tier on show.
    Q_INVOKABLE void PlayStarAnimOnCurrentlyShownTier();

private:
    void ShowStars(int count);

    int equipTier_ = 0;
    int shownStars_ = 0;
};

// A badge, its own look, that has to ask the inventory whether to show.
class InventoryItemFrameNotificationModule : public InventoryItemFrameModule {
    Q_OBJECT

public:
    void Setup(const Ref<Equipment>& item) override;

protected:
    virtual Task<bool> ShouldShow(Ref<Equipment> item) = 0;
    void Refresh();

private:
    Routine RefreshUntilCurrent();

    Ref<Equipment> item_;
    bool isStale_ = false;
    RoutineHandle refresh_;
};

class InventoryItemFrameNewNotificationModule : public InventoryItemFrameNotificationModule {
    Q_OBJECT

    Task<bool> ShouldShow(Ref<Equipment> item) override { return Task<bool>::Completed(!item->AlreadySeen); }
};

// For a worn item whose next level the player can pay for.
class InventoryItemFrameUpgradeNotificationModule : public InventoryItemFrameNotificationModule {
    Q_OBJECT

    Task<bool> ShouldShow(Ref<Equipment> item) override;
};

// For the best item of its slot, unless it or its like is worn.
class InventoryItemFrameRecommendedNotificationModule : public InventoryItemFrameNotificationModule {
    Q_OBJECT

    void OnCreate() override;
    Task<bool> ShouldShow(Ref<Equipment> item) override;
};

}  // namespace vellmoor
