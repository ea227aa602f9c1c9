#pragma once

#include <QColor>

#include "platform/scene/painted_view.h"

namespace vellmoor {

// A polygon in the storybook style: a vertical gradient inside an ink outline with round corners.
class Cutout : public PaintedView {
    Q_OBJECT
    // x, y, x, y, ...
    Q_PROPERTY(QList<qreal> points MEMBER points_ NOTIFY changed)
    Q_PROPERTY(QColor topColor MEMBER topColor_ NOTIFY changed)
    Q_PROPERTY(QColor bottomColor MEMBER bottomColor_ NOTIFY changed)
    Q_PROPERTY(qreal outline MEMBER outline_ NOTIFY changed)
    // An open shape has no outline between its last point and its first.
    Q_PROPERTY(bool open MEMBER isOpen_ NOTIFY changed)

public:
    explicit Cutout(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void changed();

protected:
    QRectF PaintedArea() override;
    void Paint(QPainter& painter) override;

private:
    QPolygonF Polygon() const;

    QList<qreal> points_;
    QColor topColor_;
    QColor bottomColor_;
    qreal outline_ = 3.5;
    bool isOpen_ = false;
};

}  // namespace vellmoor
