/*
 * Adds a scale and an offset to an item's list of transforms: the setters pass through Set, which
 * calls update only when a value really changes, and applyTo then builds the matrix.
 */
#include "platform/animation/distortion.h"

#include <QMatrix4x4>

namespace vellmoor {

Distortion& Distortion::Of(QQuickItem* item) {
    static const QString kName = "lastingDistortion";
    // Found by name, so a passing distortion on the same item is not taken for the lasting one.
    auto* distortion = item->findChild<Distortion*>(kName, Qt::FindDirectChildrenOnly);
    if (!distortion) {
        distortion = new Distortion(item);
        distortion->setObjectName(kName);
    }
    return *distortion;
}

Distortion::Distortion(QQuickItem* item) : QQuickTransform(item), item_(item) {
    appendToItem(item);
    connect(item, &QQuickItem::widthChanged, this, &Distortion::update);
    connect(item, &QQuickItem::heightChanged, this, &Distortion::update);
}

void Distortion::SetOffset(QPointF offset) {
    SetOffsetX(offset.x());
    SetOffsetY(offset.y());
}

void Distortion::applyTo(QMatrix4x4* matrix) const {
    // Scaling alone would move the origin, so it is shifted back by origin * (1 - scale): an
    // origin of 50 at scale 2 gives -50, and 2 * 50 - 50 is 50 again.
    const QPointF origin = item_->transformOriginPoint();
    // Moved and scaled in place, so that the matrix stays marked as flat (see FlatMatrix).
    matrix->translate(float(offsetX_ + origin.x() * (1 - scaleX_)), float(offsetY_ + origin.y() * (1 - scaleY_)));
    matrix->scale(float(scaleX_), float(scaleY_));
}

void Distortion::Set(double& field, double value) {
    if (std::exchange(field, value) != value) update();
}

}  // namespace vellmoor
