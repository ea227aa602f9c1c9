#pragma once

#include "modes/i_progression_track_service.h"
#include "modes/progression_track/ui/track_upgrade_tooltip_graphics.h"
#include "modes/progression_track/ui/unlock_rule_displayer.h"
#include "modes/progression_track_data.h"
#include "platform/animation/animator.h"
#include "platform/assets/picture.h"
#include "platform/scene/view.h"
#include "ui/kit/button.h"

namespace vellmoor {

// One rune of the track. Its looks follow its state; once bought it plays its claim, during which touch waits, and
// then tells its section.
class TrackUpgradeCellGraphics : public View {
    Q_OBJECT

public:
    static constexpr auto unblockedIdleAnimation = "rune_unblocked_idle";
    static constexpr auto blockedIdleAnimation = "rune_blocked_idle";
    static constexpr auto purchasedAnimation = "rune_purchased_idle";
    static constexpr auto claimingAnimation = "rune_purchase";

    VIEW_REF(Button, button)
    VIEW_REF(Picture, icon)
    VIEW_REF(Picture, background)
    VIEW_REF(Picture, glow)
    // The badge: the rune is the next to buy, and the coins cover it.
    VIEW_REF(QQuickItem, alert)
    VIEW_REF(Animator, cellAnimator)
    VIEW_REF(TrackUpgradeTooltipGraphics, upgradeTooltip)

    // `index` counts the runes of the whole lane from 1.
    void Setup(Ref<const TrackUpgradeConfig> config, TrackUpgradeState initialState, int index);
    void SetState(TrackUpgradeState newState);
    void UpdateVisualsAccordingToState();
    void ShowTooltip();
    // Plays the claim after a purchase.
    void StartClaim();

    TrackUpgradeState State() const { return state_; }
    int UpgradeIndex() const { return upgradeIndex_; }
    const Ref<const TrackUpgradeConfig>& UpgradeConfig() const { return config_; }
    bool IsClaiming() const { return claiming_.IsRunning(); }

    // Once the claim has played.
    Event<TrackUpgradeCellGraphics*, Ref<const TrackUpgradeConfig>> OnClaimed;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SetupTooltip();
    Routine ClaimUpgrade();

    int upgradeIndex_ = 0;
    TrackUpgradeState state_ = TrackUpgradeState::None;
    Ref<const TrackUpgradeConfig> config_;
    RoutineHandle claiming_;
};

// One section of the track: its unlock rule, its runes, and the line above it when it is the last one open.
class TrackSectionGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(QQmlComponent, upgradeCellTemplate)
    VIEW_REF(QQuickItem, cellsParent)
    VIEW_REF(QQuickItem, borderLine)
    VIEW_REF(UnlockRuleDisplayer, unlockRuleDisplayer)
    // Over the rule's tag and the runes of a section that is still shut.
    VIEW_VALUE(QColor, disabledTint, QColor::fromRgbF(0.5, 0.5, 0.5, 1))
    // What shows while the section is shut.
    VIEW_REF(QQuickItem, lockedLook)

    // `cellsSoFar` is the number of runes in the sections before this one.
    void Setup(TrackSectionCache cache, int cellsSoFar);
    int GetTrackSectionCellsCount() const { return static_cast<int>(upgradeCells_.size()); }
    // Redraws the runes whose state changed, and keeps the new cache.
    void UpdateCacheAndCells(TrackSectionCache cache);
    TrackUpgradeCellGraphics* TryGetLastClaimedUpgradeCell() const;

    const TrackSectionCache& SectionCache() const { return cache_; }
    const std::vector<Ref<TrackUpgradeCellGraphics>>& Cells() const { return upgradeCells_; }

    // A rune of this section has been claimed.
    Event<TrackSectionGraphics*, TrackUpgradeCellGraphics*, Ref<const TrackUpgradeConfig>> OnUpgradeClaimed;

private:
    void OnDestroy() override { OnUpgradeClaimed.Clear(); }
    void UpgradeClaimed(TrackUpgradeCellGraphics* cell, Ref<const TrackUpgradeConfig> config);

    TrackSectionCache cache_;
    std::vector<Ref<TrackUpgradeCellGraphics>> upgradeCells_;
};

}  // namespace vellmoor
