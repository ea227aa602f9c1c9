#pragma once

#include "platform/scene/view.h"

class QPainter;

namespace vellmoor {

// A view drawn with a QPainter, at the size at which it appears on the screen, and only once it is really shown.
// It looks the same in every renderer.
class PaintedView : public View {
    Q_OBJECT

public:
    explicit PaintedView(QQuickItem* parent = nullptr);

    // Paints the pictures that painting draws (a text's inline icons) once, at the screen's own scale, into an image
    // that is thrown away, so that they are made before the view shows.
    void PaintAhead();

protected:
    // May reach beyond the item. Nothing is painted for an empty area.
    virtual QRectF PaintedArea() { return boundingRect(); }
    virtual void Paint(QPainter& painter) = 0;
    // As much of Paint as draws its pictures: by default all of it.
    virtual void PaintPictures(QPainter& painter) { Paint(painter); }
    void Repaint();

    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;

private:
    void FollowScreen();

    bool isStale_ = true;
    bool followsScreen_ = false;
    qreal pixelScale_ = 1;
    QRectF area_;
    QPointF snap_;
};

}  // namespace vellmoor
