#pragma once

#include "combat/statuses/active_status.h"
#include "combat/statuses/i_status_holder_graphics.h"

namespace vellmoor {

// Keeps a character's statuses and their icons. Its looks are HeroStatuses.qml and EnemyStatuses.qml.
class StatusHolderGraphics : public IStatusHolderGraphics {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, statusHolderArea)
    VIEW_REF(QQuickItem, chargingStatusHolderArea)
    VIEW_REF(QQmlComponent, statusTemplate)
    VIEW_REF(QQmlComponent, chargerStatusTemplate)

    Routine ActivateStatus(StatusActivationSettings settings, View* owner) override;
    void DeactivateStatus(SpecialStatus status) override;
    void ConsumeStatusCharges(SpecialStatus status, int consumption) override;
    void RemoveStatusOfAClass(StatusClassification statusClass) override;
    void ResetStatus() override;

    std::vector<Ref<ActiveStatus>> GetActiveStatuses() const override;
    Ref<ActiveStatus> GetActiveStatus(SpecialStatus statusType) const override;
    int GetNumberOfBuffs() const override { return Count(StatusClassification::Buff); }
    int GetNumberOfDebuffs() const override { return Count(StatusClassification::Debuff); }

    // Draws every icon that the row may come to show, as it shows them, so that a status that comes in a turn costs no
    // frame. Does nothing while the window is hidden.
    void PreloadIcons();

protected:
    void OnDestroy() override;

private:
    Ref<StatusGraphics> CreateIcon(bool isChargingStatus);
    void Add(Ref<ActiveStatus> status);
    void Remove(const Ref<ActiveStatus>& status);
    void OnFullyConsumed(SpecialStatus status);
    int Count(StatusClassification statusClass) const;

    // A removed status leaves a null behind, whose index goes on top of `freedSlots_`.
    std::vector<Ref<ActiveStatus>> activeStatuses_;
    std::vector<std::size_t> freedSlots_;
};

}  // namespace vellmoor
