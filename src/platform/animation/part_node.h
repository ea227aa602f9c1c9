#pragma once

#include <QSGNode>

#include "platform/animation/drawing.h"

namespace vellmoor {

// One raster of a drawing in the scene graph. It uses only nodes that the software renderer has too.
// Its parent must not be a plain QSGNode, below which that renderer forgets the item's transform.
class PartNode : public QSGTransformNode {
public:
    explicit PartNode(Drawing::Piece piece);

    void Place(const QTransform& transform, qreal opacity);
    // Lays the part's silhouette over it in that colour, whose alpha is the strength.
    void Wash(const QColor& colour);
    static void PreloadWash(const Drawing::Piece& piece, const QColor& colour);

private:
    Drawing::Piece piece_;
    QSGOpacityNode* fade_ = new QSGOpacityNode;
    QSGOpacityNode* wash_ = nullptr;
    QRgb washColour_ = 0;
};

// Turns and stretches about a pivot, then shifts.
QTransform AboutPivot(QPointF pivot, QPointF shift, qreal degrees, qreal scaleX = 1, qreal scaleY = 1);

}  // namespace vellmoor
