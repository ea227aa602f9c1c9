#pragma once

#include "inventory/views/item_frame.h"
#include "platform/text/label.h"
#include "ui/kit/scroll_view.h"

namespace vellmoor {

// One bonus of a set, for one tier: an emblem or a share more power, behind a lock until the item reaches the tier.
class BonusEntryGraphics : public View {
    Q_OBJECT
    Q_PROPERTY(QColor tierColor MEMBER tierColor_ NOTIFY tierColorChanged)

public:
    VIEW_REF(Picture, icon)
    VIEW_REF(QQuickItem, lockObject)
    VIEW_REF(Label, entryDescription)
    VIEW_REF(Label, entryName)

    // The bonus that comes with `tier`.
    void Setup(EquipmentTier tier, const Equipment& item, const BonusEntry& bonus);
    bool IsLocked() const { return lockObject->isVisible(); }

Q_SIGNALS:
    void tierColorChanged();

private:
    void SetupTier(EquipmentTier tier, const Equipment& item);
    void SetupEmblemEntry(EmblemType emblem);
    void SetupMultiplierEntry(const Equipment& item, const BonusEntry& bonus);

    QColor tierColor_ = Qt::white;
};

// The item's tier, and every bonus of its set from the first tier up.
class BonusEntryListGraphics : public View {
    Q_OBJECT
    Q_PROPERTY(QColor tierColor MEMBER tierColor_ NOTIFY tierColorChanged)

public:
    VIEW_REF(QQmlComponent, entryTemplate)
    VIEW_REF(Label, tierNameLabel)
    VIEW_REF(ScrollView, entriesScroll)

    // Rebuilds the list whole.
    void Setup(const Equipment& item);
    const std::vector<Ref<BonusEntryGraphics>>& Entries() const { return entryGraphicsList_; }

Q_SIGNALS:
    void tierColorChanged();

private:
    void SetupTier(const Equipment& item);
    void ClearList();

    QColor tierColor_ = Qt::white;
    std::vector<Ref<BonusEntryGraphics>> entryGraphicsList_;
};

// Which token an item's upgrades cost: its attribute, and the hero whose token it is.
class EquipTokenGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Picture, currentEquipTokenIcon)
    VIEW_REF(Picture, characterIcon)
    // Filled with the owner hero and the attribute, in lower case.
    VIEW_VALUE(QString, tokenIconPattern, "ui/rewards/{0}_token_{1}")

    void Setup(const Equipment& item);
};

}  // namespace vellmoor
