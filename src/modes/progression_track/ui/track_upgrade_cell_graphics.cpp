#include "modes/progression_track/ui/track_upgrade_cell_graphics.h"

#include <algorithm>

#include "core/async/coroutine_tools.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/audio/sound_names.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "modes/progression_track/ui/track_upgrade_tooltip_graphics.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

void TrackUpgradeCellGraphics::OnCreate() {
    button->OnClick.Subscribe(this, &TrackUpgradeCellGraphics::ShowTooltip);
}

void TrackUpgradeCellGraphics::OnDestroy() {
    OnClaimed.Clear();
    upgradeTooltip->OnClaimed.Unsubscribe(Owner(this));
    upgradeTooltip->OnUpdated.Unsubscribe(Owner(this));
}

void TrackUpgradeCellGraphics::Setup(Ref<const TrackUpgradeConfig> config, TrackUpgradeState initialState, int index) {
    upgradeIndex_ = index;
    state_ = initialState;
    config_ = std::move(config);
    SetupTooltip();
    UpdateVisualsAccordingToState();
}

void TrackUpgradeCellGraphics::SetupTooltip() {
    upgradeTooltip->Setup(config_, state_, upgradeIndex_);
    upgradeTooltip->OnClaimed.Subscribe(this, &TrackUpgradeCellGraphics::StartClaim);
    upgradeTooltip->OnUpdated.Subscribe(this, &TrackUpgradeCellGraphics::UpdateVisualsAccordingToState);
}

void TrackUpgradeCellGraphics::SetState(TrackUpgradeState newState) {
    state_ = newState;
    UpdateVisualsAccordingToState();
}

void TrackUpgradeCellGraphics::UpdateVisualsAccordingToState() {
    icon->SetSource(config_->IconBlank());
    glow->setVisible(false);
    background->setVisible(false);
    alert->setVisible(false);
    switch (state_) {
        case TrackUpgradeState::None:
            cellAnimator->Play(unblockedIdleAnimation);
            break;
        case TrackUpgradeState::Blocked:
            cellAnimator->Play(blockedIdleAnimation);
            break;
        case TrackUpgradeState::Available:
            cellAnimator->Play(unblockedIdleAnimation);
            alert->setVisible(Get<ICredits>()->GetCreditValue(Credits::SoftCurrency) >= config_->Price());
            break;
        case TrackUpgradeState::Claimed:
            glow->SetSource(config_->IconGlow());
            glow->setVisible(true);
            background->SetSource(config_->IconBackground());
            background->setVisible(true);
            icon->SetSource(config_->Icon());
            cellAnimator->Play(purchasedAnimation);
            break;
        default:
            throw std::out_of_range("A rune cannot be in the state " + std::to_string(static_cast<int>(state_)));
    }
    upgradeTooltip->SetState(state_);
}

void TrackUpgradeCellGraphics::ShowTooltip() {
    if (upgradeTooltip->isVisible()) return;
    // A rune that cannot be bought yet answers with a dull knock; the others with the tooltip's own chime.
    PlaySfx(state_ == TrackUpgradeState::Blocked ? SoundNames::RUNEUNAVAILABLE : SoundNames::TRACKTOOLTIPOPEN);
    // The tooltip opens above the rune, unless that would take it past the top of the view that clips the track (or
    // of the window): then it opens below, so that its buy button can always be tapped.
    const QQuickItem* frame = parentItem();
    while (frame && !frame->clip()) frame = frame->parentItem();
    qreal room = mapToScene(QPointF(0, 0)).y();
    if (frame) room = std::min(room, mapToItem(frame, QPointF(0, 0)).y());
    upgradeTooltip->setProperty("below", room < upgradeTooltip->height() + 4);
    upgradeTooltip->Open();
}

void TrackUpgradeCellGraphics::StartClaim() {
    claiming_ = Start(ClaimUpgrade());
}

// Touch waits under the routine's own key, which ends with it: when the screen is left during the claim, the cell
// goes and touch is free again.
Routine TrackUpgradeCellGraphics::ClaimUpgrade() {
    const TouchBlockedScope blocked("claiming a rune");
    state_ = TrackUpgradeState::Claimed;
    UpdateVisualsAccordingToState();
    cellAnimator->Play(claimingAnimation);
    PlaySfx(SoundNames::RUNEPURCHASE);
    co_await CoroutineTools::WaitForAnimationToEnd(cellAnimator, claimingAnimation);
    cellAnimator->Play(purchasedAnimation);
    OnClaimed(this, config_);
}

void TrackSectionGraphics::Setup(TrackSectionCache cache, int cellsSoFar) {
    cache_ = std::move(cache);
    unlockRuleDisplayer->Setup(cache_.UnlockRule);
    if (!cache_.Unlocked) unlockRuleDisplayer->SetRenderersTint(disabledTint);
    lockedLook->setVisible(!cache_.Unlocked);
    borderLine->setVisible(cache_.IsLastBeforeLockedSections);
    for (const TrackUpgradeCache& upgrade : cache_.UpgradeCaches) {
        const auto cell = Instantiate<TrackUpgradeCellGraphics>(upgradeCellTemplate, cellsParent);
        // Items laid out in a column read from the top; the track reads from the foot, so each new one goes first.
        if (!upgradeCells_.empty()) cell->stackBefore(upgradeCells_.back().get());
        ++cellsSoFar;
        cell->Setup(upgrade.Config, upgrade.State, cellsSoFar);
        cell->OnClaimed.Subscribe(this, &TrackSectionGraphics::UpgradeClaimed);
        // An open tooltip lies over the runes and sections above its own.
        QObject::connect(cell->upgradeTooltip, &QQuickItem::visibleChanged, this, [this, raw = cell.get()] {
            const bool open = raw->upgradeTooltip->isVisible();
            raw->setZ(open ? 1 : 0);
            setZ(open ? 1 : 0);
        });
        upgradeCells_.push_back(cell);
    }
}

void TrackSectionGraphics::UpgradeClaimed(TrackUpgradeCellGraphics* cell, Ref<const TrackUpgradeConfig> config) {
    cell->OnClaimed.Unsubscribe(Owner(this));
    OnUpgradeClaimed(this, cell, std::move(config));
}

void TrackSectionGraphics::UpdateCacheAndCells(TrackSectionCache cache) {
    const size_t count = std::min(cache.UpgradeCaches.size(), upgradeCells_.size());
    for (size_t index = 0; index < count; ++index) {
        const TrackUpgradeState now = cache.UpgradeCaches[index].State;
        if (index < cache_.UpgradeCaches.size() && cache_.UpgradeCaches[index].State == now) continue;
        upgradeCells_[index]->SetState(now);
    }
    cache_ = std::move(cache);
}

TrackUpgradeCellGraphics* TrackSectionGraphics::TryGetLastClaimedUpgradeCell() const {
    TrackUpgradeCellGraphics* last = nullptr;
    for (size_t index = 0; index < cache_.UpgradeCaches.size() && index < upgradeCells_.size(); ++index) {
        if (cache_.UpgradeCaches[index].Owned()) last = upgradeCells_[index].get();
    }
    return last;
}

REGISTER_QML_TYPES(TrackUpgradeCellGraphics, TrackSectionGraphics);

}  // namespace vellmoor
