#pragma once

#include <QColor>
#include <QPainterPath>

#include "platform/scene/painted_view.h"

namespace vellmoor {

// A shape in the storybook style: a vertical gradient inside an ink outline, smooth in every renderer.
class Cutout : public PaintedView {
    Q_OBJECT
    // A polygon as x, y, x, y, ... Without points it is the item's rectangle, with corners of `radius`.
    Q_PROPERTY(QList<qreal> points MEMBER points_ NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY changed)
    Q_PROPERTY(QColor topColor MEMBER topColor_ NOTIFY changed)
    Q_PROPERTY(QColor bottomColor MEMBER bottomColor_ NOTIFY changed)
    Q_PROPERTY(qreal outline MEMBER outline_ NOTIFY changed)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor_ NOTIFY changed)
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
    QPainterPath Path() const;

    QList<qreal> points_;
    QColor topColor_;
    QColor bottomColor_;
    QColor outlineColor_{0x1d1426};
    qreal radius_ = 0;
    qreal outline_ = 3;
    bool isOpen_ = false;
};

}  // namespace vellmoor
