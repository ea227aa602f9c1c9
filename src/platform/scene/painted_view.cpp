#include "platform/scene/painted_view.h"

#include <private/qquickitem_p.h>

#include <QPainter>
#include <QSGImageNode>

#include "platform/scene/stage.h"

namespace vellmoor {
namespace {

constexpr qreal kMaxZoom = 3;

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
    const QRectF area = PaintedArea();
    const qreal pixelScale = Stage::PixelScale();
    const QRect pixels = QRectF(area.topLeft() * pixelScale, area.size() * pixelScale).toAlignedRect();
    if (pixels.isEmpty()) return;
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(-pixels.topLeft());
    painter.scale(pixelScale, pixelScale);
    Guarded([&] { Paint(painter); });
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
        const QRect pixels = QRectF(area.topLeft() * pixelScale_, area.size() * pixelScale_).toAlignedRect();
        area_ = QRectF(QPointF(pixels.topLeft()) / pixelScale_, QSizeF(pixels.size()) / pixelScale_);

        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) return nullptr;
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(-pixels.topLeft());
        painter.scale(pixelScale_, pixelScale_);
        Guarded([&] { Paint(painter); });
        painter.end();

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
