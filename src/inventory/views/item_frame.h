#pragma once

#include <set>

#include "core/tools/blackboard.h"
#include "core/tools/object_pool.h"
#include "inventory/equipment.h"
#include "platform/assets/picture.h"
#include "ui/kit/button.h"

namespace vellmoor {

NAMED_ENUM(ItemFrameOverlay, None, Emblem, Check, Lock, Alert);

// The marks over a tile, and the shade behind them.
class InventoryItemFrameOverlaysGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, overlayBackground)
    VIEW_REF(QQuickItem, emblemContainer)
    VIEW_REF(QQuickItem, lockObject)
    VIEW_REF(QQuickItem, checkObject)
    VIEW_REF(QQuickItem, alertObject)
    // Names of ItemFrameOverlay values.
    VIEW_VALUE(QStringList, startingOverlays, {})
    VIEW_VALUE(QStringList, overlayBackgroundBlacklist, {"Alert"})

    // None hides them all.
    void SetOverlayVisibility(ItemFrameOverlay overlay, bool isVisible);
    void ResetOverlays();
    void SetupStartingOverlays();
    bool IsOverlayInBlacklist(ItemFrameOverlay overlay) const {
        return overlayBackgroundBlacklist.contains(EnumName(overlay));
    }

private:
    QQuickItem* MarkOf(ItemFrameOverlay overlay) const;

    std::set<ItemFrameOverlay> visibleOverlays_;
};

// An optional part of a tile; see item_frame_modules.h.
class InventoryItemFrameModule : public View {
    Q_OBJECT

public:
    // Null for an empty tile.
    virtual void Setup(const Ref<Equipment>& item) = 0;
    virtual void SetBlocked(bool) {}
};

// One item of equipment as a tile. In QML it is `ItemFrame`.
class InventoryItemFrameController : public View, public IPooledObject {
    Q_OBJECT
    // The tier's colour, and `emptyColor` without an item.
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor_ NOTIFY backgroundChanged)

public:
    VIEW_OPTIONAL_REF(Button, button)
    VIEW_REF(Picture, equipImage)
    VIEW_REF(Picture, attributeIconImage)
    VIEW_REF(QQuickItem, attributeIconContainer)
    VIEW_REF(QQuickItem, chaoticFrameObject)
    VIEW_REF(QQuickItem, heroicAnimation)
    VIEW_REF(InventoryItemFrameOverlaysGraphics, overlayGraphics)
    VIEW_LIST(InventoryItemFrameModule, itemModules)
    VIEW_VALUE(QColor, emptyColor, Qt::white)
    // The picture of an item that the catalogue no longer has.
    VIEW_VALUE(QString, unknownImage, "ui/icons/help")

    Ref<vellmoor::Equipment> Equipment;

    // These two take null for an empty tile. The second leaves the modules alone.
    void Setup(const Ref<vellmoor::Equipment>& item);
    void SetupVisuals(const Ref<vellmoor::Equipment>& item);
    void SetToEmptyState() { Setup(nullptr); }
    void SetBlocked();
    void SetUnblocked();
    void SetOverlayVisibility(ItemFrameOverlay overlay, bool isVisible) {
        overlayGraphics->SetOverlayVisibility(overlay, isVisible);
    }
    void ResetOverlayVisibility() { overlayGraphics->ResetOverlays(); }

    // These do nothing for a tile without a button.
    void SetItemAction(std::function<void(InventoryItemFrameController*)> action);
    void ClearItemAction() { interactAction_ = {}; }
    void SetButtonInteraction(bool isEnabled);

    void OnInstantiatedForPool() override { setVisible(false); }
    void OnGetFromPool() override { setVisible(true); }
    void OnReleaseFromPool() override { setVisible(false); }

Q_SIGNALS:
    void backgroundChanged();

private:
    void OnCreate() override;
    void OnDestroy() override { ClearItemAction(); }

    QColor backgroundColor_;
    std::function<void(InventoryItemFrameController*)> interactAction_;
    bool hasSetupStartingOverlays_ = false;
};

// All hold a bool, except MergeCandidates: an EquipmentList.
NAMED_ENUM(VisibilityEnvironmentFlag, BlockBlockedEquipment, Emblem, MergeCandidates, ShowEquipped,
           ShowFromOtherCharacters);

// The display options of a screen full of tiles.
class ItemFrameVisibilityEnvironment {
public:
    Event<VisibilityEnvironmentFlag> OnEnvironmentChange;

    template <class T>
    void SetFlag(VisibilityEnvironmentFlag flag, T value) {
        flags_.Add(flag, std::move(value));
        OnEnvironmentChange(flag);
    }
    template <class T>
    std::optional<T> TryGetFlagValue(VisibilityEnvironmentFlag flag) const {
        return flags_.TryGet<T>(flag);
    }
    void RemoveFlag(VisibilityEnvironmentFlag flag) {
        flags_.Remove(flag);
        OnEnvironmentChange(flag);
    }

private:
    Blackboard<VisibilityEnvironmentFlag> flags_;
};

}  // namespace vellmoor
