/*
 * Keeps the time of the last stirring, which Touched() and Moved() both renew, and the set of dims
 * on show; FramesADrawing() derives the drawing rate from the two.
 */
#include "platform/scene/rest.h"

#include <QSet>

#include "platform/async/time.h"
#include "platform/scene/qml_types.h"

namespace vellmoor::Rest {

REGISTER_QML_TYPES(DimsTheScreen);

namespace {

double lastStirred = 0;
QSet<const DimsTheScreen*> shownDims;

}  // namespace

void Touched() {
    lastStirred = Time::RealNow();
}

void Moved() {
    lastStirred = Time::RealNow();
}

bool IsResting() {
    return Time::RealNow() - lastStirred >= kAfterSeconds;
}

int FramesADrawing() {
    if (!IsResting()) return 1;
    return shownDims.isEmpty() ? kFramesADrawingAtRest : kFramesADrawingDimmed;
}

DimsTheScreen::DimsTheScreen(QQuickItem* parent) : QQuickItem(parent) {}

DimsTheScreen::~DimsTheScreen() {
    // Otherwise the set would keep a dangling pointer and the screen would count as dimmed for
    // good.
    shownDims.remove(this);
}

void DimsTheScreen::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemVisibleHasChanged && change != ItemSceneChange) return;
    // A scene change brings the new window in its data, null on leaving one; a visibility change
    // does not, so window() is asked.
    const bool isInAWindow = change == ItemSceneChange ? data.window != nullptr : window() != nullptr;
    if (isVisible() && isInAWindow) {
        shownDims.insert(this);
    } else {
        shownDims.remove(this);
    }
}

}  // namespace vellmoor::Rest
