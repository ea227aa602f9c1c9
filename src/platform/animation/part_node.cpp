#include "platform/animation/part_node.h"

#include <QPainter>

namespace vellmoor {
namespace {

Ref<Raster> Silhouette(const Drawing::Piece& piece, QColor colour) {
    const QImage& image = piece.raster->Image();
    return Rasters::Get(piece.key + colour.name(), image.size(), [&](QPainter& painter) {
        painter.drawImage(0, 0, image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), colour);
    });
}

}  // namespace

PartNode::PartNode(Drawing::Piece piece) : piece_(std::move(piece)) {
    appendChildNode(fade_);
    if (piece_.raster) fade_->appendChildNode(Rasters::Show(nullptr, piece_.raster, piece_.bounds));
}

void PartNode::Place(const QTransform& transform, qreal opacity) {
    if (const QMatrix4x4 placed(transform); placed != matrix()) setMatrix(placed);
    fade_->setOpacity(opacity);
}

void PartNode::Wash(const QColor& colour) {
    if (colour.alpha() > 0 && colour.rgb() != washColour_ && piece_.raster) {
        delete wash_;
        washColour_ = colour.rgb();
        wash_ = new QSGOpacityNode;
        wash_->appendChildNode(Rasters::Show(nullptr, Silhouette(piece_, washColour_), piece_.bounds));
        fade_->appendChildNode(wash_);
    }
    if (wash_) wash_->setOpacity(colour.alphaF());
}

void PartNode::PreloadWash(const Drawing::Piece& piece, const QColor& colour) {
    if (piece.raster) Silhouette(piece, colour);
}

QTransform AboutPivot(QPointF pivot, QPointF shift, qreal degrees, qreal scaleX, qreal scaleY) {
    return QTransform::fromTranslate(pivot.x() + shift.x(), pivot.y() + shift.y())
        .rotate(degrees)
        .scale(scaleX, scaleY)
        .translate(-pivot.x(), -pivot.y());
}

}  // namespace vellmoor
