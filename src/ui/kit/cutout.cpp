/*
 * Builds one path from the points, or from the item's rectangle when there are fewer than two
 * numbers, and uses it for the fill, the outline and the painted area. A change of any property
 * repaints.
 */
#include "ui/kit/cutout.h"

#include <QPainter>

namespace vellmoor {

Cutout::Cutout(QQuickItem* parent) : PaintedView(parent) {
    connect(this, &Cutout::changed, this, &Cutout::Repaint);
}

QPainterPath Cutout::Path() const {
    QPainterPath path;
    if (points_.size() < 2) {
        // Half of the stroke falls outside its path, so the rectangle shrinks by that half. At 100
        // by 40 with radius 50 and outline 3, the corners get 20 - 1.5 = 18.5.
        const qreal inset = outline_ / 2;
        const qreal radius = std::min({radius_, width() / 2, height() / 2}) - inset;
        path.addRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), radius, radius);
        return path;
    }
    path.moveTo(points_[0], points_[1]);
    // A last x without its y is ignored.
    for (qsizetype at = 2; at + 1 < points_.size(); at += 2) path.lineTo(points_[at], points_[at + 1]);
    if (!isOpen_) path.closeSubpath();
    return path;
}

QRectF Cutout::PaintedArea() {
    if (points_.isEmpty() && size().isEmpty()) return {};
    const qreal margin = outline_ / 2 + 1;
    return Path().boundingRect().adjusted(-margin, -margin, margin, margin);
}

void Cutout::Paint(QPainter& painter) {
    const QPainterPath path = Path();
    if (topColor_.isValid()) {
        QLinearGradient fill(path.boundingRect().topLeft(), path.boundingRect().bottomLeft());
        fill.setStops({{0, topColor_}, {1, bottomColor_.isValid() ? bottomColor_ : topColor_}});
        // Filling closes the path implicitly, so an open shape is filled too.
        painter.fillPath(path, fill);
    }
    if (outline_ > 0)
        painter.strokePath(path, QPen(outlineColor_, outline_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

REGISTER_QML_TYPES(Cutout);

}  // namespace vellmoor
