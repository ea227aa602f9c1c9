#pragma once

#include "economy/rewards/rewards_animation_cache_data.h"
#include "platform/animation/animator.h"
#include "platform/assets/picture.h"
#include "platform/text/label.h"

Q_MOC_INCLUDE("inventory/views/item_frame.h")

namespace vellmoor {

class InventoryItemFrameController;
struct Equipment;

// One of the emblems that the item's set can grant.
class ChestEmblemDisplay : public View {
    Q_OBJECT

public:
    VIEW_REF(Picture, emblemIcon)
    VIEW_REF(QQuickItem, emblemIconLock)
    VIEW_REF(Label, emblemName)
};

// Opens a chest that has been drawn and granted. Chests wait for each other, and a callback runs once however its
// popup went.
class PopupChestGraphics : public View {
    Q_OBJECT
    Q_PROPERTY(QColor mainColor MEMBER mainColor_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor rarityColor MEMBER rarityColor_ NOTIFY colorsChanged)

public:
    // Completes when the popup has been pushed.
    static Task<> Open(ChestPopupRewardData chest, std::function<void()> callback = {});
    static Task<> OpenAndWaitUntilItsClosed(ChestPopupRewardData chest, std::function<void()> callback = {});
    // Completes, and calls back, after the last.
    static Task<> Open(std::vector<ChestPopupRewardData> chests, std::function<void()> callback = {});

    VIEW_REF(InventoryItemFrameController, itemFrame)
    VIEW_REF(Label, chestName)
    VIEW_REF(Label, rewardName)
    VIEW_REF(Label, rewardOwner)
    VIEW_REF(Label, rarityText)
    VIEW_VALUE(QString, rewardOwnerFormatting, "({0})")
    VIEW_REF(Animator, chestAnimator)
    VIEW_REF(Animator, equipmentAnimator)
    VIEW_REF(Picture, closedChestImage)
    VIEW_REF(Picture, openChestImage)
    VIEW_LIST(ChestEmblemDisplay, chestEmblemGraphics)

Q_SIGNALS:
    void colorsChanged();

private:
    static Task<> Show(ChestPopupRewardData chest, std::function<void()> callback, TaskSource<> pushed);
    Routine OpeningSequence();
    Routine ShowItem();
    void SetupChest();
    void SetupEmblems(const Equipment& item);
    void SetupRewardInformation(const Ref<Equipment>& item);
    void OnDestroy() override;

    ChestPopupRewardData rewardData_;
    QColor mainColor_ = Qt::white;
    QColor rarityColor_ = Qt::white;
};

}  // namespace vellmoor
