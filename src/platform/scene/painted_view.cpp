#include "platform/scene/painted_view.h"

#include <private/qquickitem_p.h>

#include <QPainter>
#include <QSGImageNode>

#include "platform/scene/stage.h"

namespace vellmoor {
namespace {

constexpr qreal kMaxZoom = 3;

// The area's pixels at the scale, painted by `paint` in the area's own units; a null image if it has none.
QImage PaintedPixels(const QRect& pixels, qreal pixelScale, const std::function<void(QPainter&)>& paint) {
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(-pixels.topLeft());
    painter.scale(pixelScale, pixelScale);
    paint(painter);
    return image;
}

QRect PixelsOf(const QRectF& area, qreal pixelScale) {
    return QRectF(area.topLeft() * pixelScale, area.size() * pixelScale).toAlignedRect();
}

}  // namespace

PaintedView::PaintedView(QQuickItem* parent) : View(parent) {
    setFlag(ItemHasContents);
}

void PaintedView::Repaint() {
    isStale_ = true;
    update();
}

void PaintedView::geometryChange(const QRectF& geometry, const QRectF& previous) {
    View::geometryChange(geometry, previous);
    if (geometry.size() != previous.size()) Repaint();
}

void PaintedView::PaintAhead() {
    const QRect pixels = PixelsOf(PaintedArea(), Stage::PixelScale());
    if (pixels.isEmpty()) return;
    PaintedPixels(pixels, Stage::PixelScale(), [this](QPainter& painter) { Guarded([&] { PaintPictures(painter); }); });
}

// Enlarged, it is repainted in steps of a half, so that a pulse costs nothing. At its own size it lies on whole pixels.
void PaintedView::FollowScreen() {
    if (!isVisible() || !window()) return;
    const qreal density = window()->effectiveDevicePixelRatio();
    const QTransform toPixels =
        QQuickItemPrivate::get(this)->itemToWindowTransform() * QTransform::fromScale(density, density);
    const qreal shown = std::hypot(toPixels.m11(), toPixels.m12());
    const qreal zoom = std::clamp(std::ceil(shown / Stage::PixelScale() * 2 - 0.25) / 2, 1.0, kMaxZoom);
    const qreal pixelScale = zoom * Stage::PixelScale();
    if (std::exchange(pixelScale_, pixelScale) != pixelScale) isStale_ = true;

    QPointF snap;
    if (!toPixels.isRotating() && qFuzzyCompare(shown, pixelScale)) {
        const QPointF origin = toPixels.map(QPointF());
        snap = (QPointF(origin.toPoint()) - origin) / pixelScale;
    }
    if (std::exchange(snap_, snap) != snap || isStale_) update();
}

QSGNode* PaintedView::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
    if (!std::exchange(followsScreen_, true)) {
        connect(window(), &QQuickWindow::beforeSynchronizing, this, &PaintedView::FollowScreen, Qt::DirectConnection);
        FollowScreen();
    }
    auto* node = static_cast<QSGImageNode*>(previous);
    if (!isVisible()) return node;

    if (std::exchange(isStale_, false) || !node) {
        delete std::exchange(node, nullptr);
        const QRectF area = PaintedArea();
        if (area.isEmpty()) return nullptr;
        const QRect pixels = PixelsOf(area, pixelScale_);
        area_ = QRectF(QPointF(pixels.topLeft()) / pixelScale_, QSizeF(pixels.size()) / pixelScale_);

        const QImage image =
            PaintedPixels(pixels, pixelScale_, [this](QPainter& painter) { Guarded([&] { Paint(painter); }); });
        if (image.isNull()) return nullptr;

        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        node->setOwnsTexture(true);
        node->setSourceRect(image.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(area_.translated(snap_));
    return node;
}

}  // namespace vellmoor
