#pragma once

#include <QSGNode>

#include "platform/animation/drawing.h"

namespace vellmoor {

class WashedNode;

// One raster of a drawing in the scene graph. It uses only nodes that the software renderer has too.
// Its parent must not be a plain QSGNode, below which that renderer forgets the item's transform.
class PartNode : public QSGTransformNode {
public:
    // A part that is `washable` may have a colour laid over it (Wash).
    explicit PartNode(Drawing::Piece piece, bool washable = false);

    void Place(const QTransform& transform, qreal opacity);
    // Lays the part's silhouette over it in that colour, whose alpha is the strength.
    void Wash(const QColor& colour);
    // Makes ahead of time what a wash in that colour needs, where it needs a picture of its own.
    static void PreloadWash(const Drawing::Piece& piece, const QColor& colour);
    // Whether a wash is drawn by a shader from the part's own texture. Without shaders (the software renderer) it is a
    // silhouette picture drawn from the part's pixels, which the part then keeps.
    static bool WashesByShader();

private:
    Drawing::Piece piece_;
    QSGOpacityNode* fade_ = new QSGOpacityNode;
    // Shaded: the part itself, drawn with its wash.
    WashedNode* washed_ = nullptr;
    // Unshaded: the silhouette over the part.
    QSGOpacityNode* wash_ = nullptr;
    QRgb washColour_ = 0;
};

// Turns and stretches about a pivot, then shifts.
QTransform AboutPivot(QPointF pivot, QPointF shift, qreal degrees, qreal scaleX = 1, qreal scaleY = 1);

}  // namespace vellmoor
