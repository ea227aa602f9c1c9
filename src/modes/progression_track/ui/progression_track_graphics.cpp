#include "modes/progression_track/ui/progression_track_graphics.h"

#include "analytics/analytics_event.h"
#include "content/archives/bundle_resources.h"
#include "core/constants/game_constants.h"
#include "core/game_services.h"
#include "modes/i_progression_track_service.h"
#include "modes/progression_track/progression_track_analytics.h"
#include "modes/progression_track/ui/track_upgrade_cell_graphics.h"
#include "platform/animation/backdrop_view.h"
#include "platform/scene/stage.h"
#include "run/i_progression_manager.h"
#include "storage/i_cloud_save_service.h"
#include "ui/hud/i_global_hud.h"
#include "ui/hud/i_lower_hud_service.h"
#include "ui/screen_flow/campaign_screen.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

// After a purchase the save goes to the cloud this many seconds after the screen is left.
constexpr int kUploadDelaySeconds = 4;

// The first of the sections whose rule is the same as that one, or -1.
int FindSectionCacheIndex(const std::vector<TrackSectionCache>& caches, const TrackSectionCache& section) {
    for (size_t index = 0; index < caches.size(); ++index) {
        if (caches[index].UnlockRule.IsEqual(section.UnlockRule)) return static_cast<int>(index);
    }
    return -1;
}

}  // namespace

Task<> ProgressionTrackGraphics::Open() {
    return Get<IScreenFlowController>()->PushScreen(Screens::HeroProgression);
}

void ProgressionTrackGraphics::OnCreate() {
    const Character hero = Get<IProgressionManager>()->GetSelectedCharacter();
    const auto screenConfig = BundleResources::LoadAsset<ProgressionTrackScreenConfig>(
        ProgressionTrackScreenConfig::kArchive, ProgressionTrackScreenConfig::kAssetName);
    background->SetSource(screenConfig->GetBackgroundTexture(hero));

    const TrackSectionCacheList caches = Get<IProgressionTrackService>()->GetTrackSectionCachesForCurrentCharacter();
    // The parent's own items come first in its column, then the lane from its last section down to its first.
    int cellsSoFar = 0;
    for (const TrackSectionCache& cache : *caches) {
        const auto section = Instantiate<TrackSectionGraphics>(trackSectionTemplate, trackSectionsParent);
        if (!trackSections_.empty()) section->stackBefore(trackSections_.back().get());
        section->Setup(cache, cellsSoFar);
        section->OnUpgradeClaimed.Subscribe(
            this, [this](TrackSectionGraphics* claimed, TrackUpgradeCellGraphics*,
                         const Ref<const TrackUpgradeConfig>&) { OnUpgradeClaimed(claimed); });
        // A purchase counts for the upload as soon as it is saved, even when the screen is left during its claim.
        for (const auto& cell : section->Cells())
            cell->upgradeTooltip->OnClaimed.Subscribe(this, [this] { hasChanges_ = true; });
        trackSections_.push_back(section);
        cellsSoFar += section->GetTrackSectionCellsCount();
    }
    Stage::UpdateLayout();

    stretchedBackground->setVisible(false);
    UpdateClaimedBackgroundHeightDelayed(false);
    Get<IScreenFlowController>()->PushBackButtonAction(this,
                                                       [] { CampaignScreen::Open(WorldFocusCriterion::LastSelected); });
    SetupGlobalHud();
    Start(FocusOnLastClaimedCellDelayed());
    SendAnalytics<AnalyticsProgressionTrackOpened>();
}

void ProgressionTrackGraphics::OnDestroy() {
    heightTween_.Kill();
    Get<IScreenFlowController>()->PopBackButtonAction(this);
    if (const auto hud = GameServices::GetService<IGlobalHud>()) hud->HideAllElements();
    if (const auto cloud = GameServices::GetService<ICloudSaveService>(); cloud && hasChanges_)
        cloud->UploadLocalSave(kUploadDelaySeconds);
    trackSections_.clear();
}

void ProgressionTrackGraphics::SetupGlobalHud() {
    Get<IGlobalHud>()->SetupWallets({{Credits::SoftCurrency, true, true}, {Credits::HardCurrency, true, true}});
}

// Once the column has its height: the last bought rune low in the view, with the runes to come above it, or else the
// foot of the track.
Routine ProgressionTrackGraphics::FocusOnLastClaimedCellDelayed() {
    co_await NextFrame();
    Stage::UpdateLayout();
    if (TrackUpgradeCellGraphics* cell = TryGetLastClaimedCellGraphics()) {
        const qreal cellTop = scrollContent->mapFromItem(cell, QPointF(0, 0)).y();
        scrollRect->SetOffset(cellTop - scrollRect->height() * initialScrollScreenSizeRatioOffset);
    } else {
        scrollRect->SetOffset(scrollRect->MaxOffset());
    }
}

TrackUpgradeCellGraphics* ProgressionTrackGraphics::TryGetLastClaimedCellGraphics() const {
    TrackUpgradeCellGraphics* last = nullptr;
    for (const Ref<TrackSectionGraphics>& section : trackSections_) {
        if (!section->SectionCache().Unlocked) continue;
        if (TrackUpgradeCellGraphics* cell = section->TryGetLastClaimedUpgradeCell()) last = cell;
    }
    return last;
}

void ProgressionTrackGraphics::UpdateClaimedBackgroundHeightDelayed(bool animate) {
    backgroundHeightRoutine_.Stop();
    backgroundHeightRoutine_ = Start(UpdateClaimedBackgroundHeight(animate));
}

// The band rises from the foot of the column to the middle of the last bought rune.
Routine ProgressionTrackGraphics::UpdateClaimedBackgroundHeight(bool animate) {
    co_await NextFrame();
    Stage::UpdateLayout();
    TrackUpgradeCellGraphics* cell = TryGetLastClaimedCellGraphics();
    if (!cell) {
        stretchedBackground->setVisible(false);
        co_return;
    }
    stretchedBackground->setVisible(true);
    const qreal centre = scrollContent->mapFromItem(cell, cell->boundingRect().center()).y();
    const qreal height = scrollContent->height() - centre;
    heightTween_.Kill();
    if (!animate) {
        stretchedBackground->setHeight(height);
        co_return;
    }
    QQuickItem* band = stretchedBackground;
    heightTween_ = Tweens::Value(band, band->height(), height, stretchedBackgroundSeconds, [band](double now) {
                       band->setHeight(now);
                   }).SetEase(Ease::OutCubic);
}

// The cells whose state changed are redrawn, and with the section's last rune the next section's first.
void ProgressionTrackGraphics::OnUpgradeClaimed(TrackSectionGraphics* section) {
    const TrackSectionCacheList caches = Get<IProgressionTrackService>()->GetTrackSectionCachesForCurrentCharacter();
    const int index = FindSectionCacheIndex(*caches, section->SectionCache());
    if (index >= 0) {
        const TrackSectionCache& cache = (*caches)[index];
        section->UpdateCacheAndCells(cache);
        if (cache.AreAllUpgradesOwned()) {
            section->OnUpgradeClaimed.Unsubscribe(Owner(this));
            if (index + 1 < static_cast<int>(caches->size()) && index + 1 < static_cast<int>(trackSections_.size()))
                trackSections_[index + 1]->UpdateCacheAndCells((*caches)[index + 1]);
        }
    }
    if (const auto lowerHud = GameServices::GetService<ILowerHudService>()) lowerHud->UpdateLowerHud(false);
    UpdateClaimedBackgroundHeightDelayed(true);
    hasChanges_ = true;
}

REGISTER_QML_TYPES(ProgressionTrackGraphics);

}  // namespace vellmoor
