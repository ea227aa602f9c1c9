#pragma once

#include <QQuickItem>

namespace vellmoor {

// A small copy of a ShaderEffectSource, blurred on the processor and enlarged smoothly over this item. The renderer
// that draws without a graphics card enlarges such a copy pixel by pixel, in blocks; this one looks the same in every
// renderer. The source is read top row first, so it must not mirror its copy. The copy is a few thousand pixels, so
// blurring it each time it changes costs next to nothing.
class BlurredCopy : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* source MEMBER source_ NOTIFY sourceChanged)
    Q_PROPERTY(int radius MEMBER radius_ NOTIFY sourceChanged)

public:
    explicit BlurredCopy(QQuickItem* parent = nullptr);

    // Three passes of a box of 2 * radius + 1 pixels, near enough to a gaussian blur. The edges repeat outwards.
    static QImage Blur(const QImage& picture, int radius);

Q_SIGNALS:
    void sourceChanged();

protected:
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;

private:
    QQuickItem* source_ = nullptr;
    int radius_ = 2;
};

}  // namespace vellmoor
