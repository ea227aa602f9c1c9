#include "ui/kit/cutout.h"

#include <QPainter>

namespace vellmoor {

Cutout::Cutout(QQuickItem* parent) : PaintedView(parent) {
    connect(this, &Cutout::changed, this, &Cutout::Repaint);
}

QPolygonF Cutout::Polygon() const {
    QPolygonF polygon;
    for (qsizetype at = 0; at + 1 < points_.size(); at += 2) polygon << QPointF(points_[at], points_[at + 1]);
    return polygon;
}

QRectF Cutout::PaintedArea() {
    return Polygon().boundingRect().adjusted(-outline_, -outline_, outline_, outline_);
}

void Cutout::Paint(QPainter& painter) {
    const QPolygonF polygon = Polygon();
    QLinearGradient fill(polygon.boundingRect().topLeft(), polygon.boundingRect().bottomLeft());
    fill.setStops({{0, topColor_}, {1, bottomColor_.isValid() ? bottomColor_ : topColor_}});
    const QPen ink(QColor(0x1d1426), outline_, outline_ > 0 ? Qt::SolidLine : Qt::NoPen, Qt::RoundCap, Qt::RoundJoin);
    painter.setBrush(fill);
    painter.setPen(isOpen_ ? Qt::NoPen : ink);
    painter.drawPolygon(polygon);
    painter.setPen(ink);
    if (isOpen_) painter.drawPolyline(polygon);
}

REGISTER_QML_TYPES(Cutout);

}  // namespace vellmoor
