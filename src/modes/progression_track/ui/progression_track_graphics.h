#pragma once

#include "platform/animation/backdrop_view.h"
#include "platform/animation/tween.h"
#include "platform/scene/view.h"
#include "ui/kit/scroll_view.h"

namespace vellmoor {

class TrackSectionGraphics;
class TrackUpgradeCellGraphics;
struct TrackUpgradeConfig;

// The selected hero's track, "HeroProgression": a column of sections, the first at the foot, each with its runes
// from the bottom up. A band behind the runes climbs to the last one bought. Touching a rune opens its tooltip, where
// it is bought; after the rune's claim the cells whose state changed are redrawn and the menu bar's badges looked at
// again. Leaving after a purchase asks for a cloud upload.
class ProgressionTrackGraphics : public View {
    Q_OBJECT

public:
    static Task<> Open();

    VIEW_REF(BackdropView, background)
    VIEW_REF(ScrollView, scrollRect)
    // The scrolled column: the sections and the band behind them.
    VIEW_REF(QQuickItem, scrollContent)
    VIEW_REF(QQuickItem, trackSectionsParent)
    VIEW_REF(QQmlComponent, trackSectionTemplate)
    // The "claimed" band; it keeps its width and grows from the foot of the column.
    VIEW_REF(QQuickItem, stretchedBackground)
    // How far below the viewport's top the last bought rune is placed when the screen opens, in viewport heights.
    VIEW_VALUE(double, initialScrollScreenSizeRatioOffset, 0.7)
    VIEW_VALUE(double, stretchedBackgroundSeconds, 0.45)

    // In lane order, the first section first.
    const std::vector<Ref<TrackSectionGraphics>>& Sections() const { return trackSections_; }
    // The last bought rune of the last open section that has one, or null.
    TrackUpgradeCellGraphics* TryGetLastClaimedCellGraphics() const;
    // Whether the band is still to reach its height.
    bool IsBackgroundMoving() const { return backgroundHeightRoutine_.IsRunning() || heightTween_.IsActive(); }
    // Whether leaving the screen asks for a cloud upload; a purchase here sets it by itself.
    void SetChangesHaveBeenMade(bool changes) { hasChanges_ = changes; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SetupGlobalHud();
    Routine FocusOnLastClaimedCellDelayed();
    void UpdateClaimedBackgroundHeightDelayed(bool animate);
    Routine UpdateClaimedBackgroundHeight(bool animate);
    void OnUpgradeClaimed(TrackSectionGraphics* section);

    std::vector<Ref<TrackSectionGraphics>> trackSections_;
    RoutineHandle backgroundHeightRoutine_;
    Tween heightTween_;
    bool hasChanges_ = false;
};

}  // namespace vellmoor
