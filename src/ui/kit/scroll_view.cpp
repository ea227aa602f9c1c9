/*
 * Gives one offset along whichever axis the view scrolls. ScrollTo works out a new offset and
 * leaves the clamping to SetOffset.
 */
#include "ui/kit/scroll_view.h"

#include <private/qquickflickable_p.h>

#include "platform/scene/stage.h"

namespace vellmoor {

QQuickFlickable& ScrollView::Flickable() const {
    return *static_cast<QQuickFlickable*>(flickable);
}

qreal ScrollView::Offset() const {
    return horizontal_ ? Flickable().contentX() : Flickable().contentY();
}

qreal ScrollView::MaxOffset() const {
    return std::max(0.0, horizontal_ ? Flickable().contentWidth() - width() : Flickable().contentHeight() - height());
}

void ScrollView::SetOffset(qreal offset) {
    Stage::UpdateLayout();
    // A flick still running would carry the content on from the new offset.
    Flickable().cancelFlick();
    offset = std::clamp(offset, 0.0, MaxOffset());
    horizontal_ ? Flickable().setContentX(offset) : Flickable().setContentY(offset);
}

void ScrollView::ScrollTo(const QQuickItem* entry) {
    Stage::UpdateLayout();
    // How far the entry's centre lies from the view's. At offset 100 with a distance of 500 the
    // target is 600, cut to 500 if MaxOffset() is 500.
    const QPointF away = mapFromItem(entry, entry->boundingRect().center()) - boundingRect().center();
    SetOffset(Offset() + (horizontal_ ? away.x() : away.y()));
}

bool ScrollView::IsMoving() const {
    return Flickable().isMoving();
}

void ScrollView::SetScrollable(bool scrollable) {
    Flickable().setInteractive(scrollable);
}

REGISTER_QML_TYPES(ScrollView);

}  // namespace vellmoor
