#include "ui/screen_flow/sorting.h"

#include "platform/scene/placement.h"
#include "platform/scene/scenes.h"
#include "platform/scene/stage.h"

namespace vellmoor {

int ScreenSorting::AboveOpenScenes() {
    // Items that outlast the scenes, such as coins flying to the HUD, keep the order they chose.
    QList<QQuickItem*> persistent = ChildrenOf(Stage::Root());
    for (const Ref<QQuickItem>& root : Scenes::Roots()) persistent.removeOne(root.get());

    FollowParents();
    int order = kFirstPopup;
    for (QQuickItem* item : Stage::Root()->childItems()) {
        if (item->z() < kLoadingScene && !persistent.contains(item)) order = std::max(order, qRound(item->z()) + 1);
    }
    return std::min(order, kLoadingScene - 1);
}

}  // namespace vellmoor
