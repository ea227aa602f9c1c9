#pragma once

#include <QQuickItem>

namespace vellmoor {

// What an item's own properties cannot do: a scale for each axis, about its transform origin, and an offset that
// anchors and layouts do not undo. An animator's tracks reach these four names as if they were the item's.
class Distortion : public QQuickTransform {
    Q_OBJECT
    Q_PROPERTY(double scaleX MEMBER scaleX_ WRITE SetScaleX)
    Q_PROPERTY(double scaleY MEMBER scaleY_ WRITE SetScaleY)
    Q_PROPERTY(double offsetX MEMBER offsetX_ WRITE SetOffsetX)
    Q_PROPERTY(double offsetY MEMBER offsetY_ WRITE SetOffsetY)

public:
    // The item's lasting distortion, made on first use.
    static Distortion& Of(QQuickItem* item);
    // A further one, for an effect that passes.
    explicit Distortion(QQuickItem* item);

    double ScaleX() const { return scaleX_; }
    double ScaleY() const { return scaleY_; }
    QPointF Offset() const { return {offsetX_, offsetY_}; }
    void SetScaleX(double scale) { Set(scaleX_, scale); }
    void SetScaleY(double scale) { Set(scaleY_, scale); }
    void SetOffsetX(double x) { Set(offsetX_, x); }
    void SetOffsetY(double y) { Set(offsetY_, y); }
    void SetOffset(QPointF offset);

    void applyTo(QMatrix4x4* matrix) const override;

private:
    void Set(double& field, double value);

    QQuickItem* item_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double offsetX_ = 0;
    double offsetY_ = 0;
};

}  // namespace vellmoor
