#include "platform/scene/painted_view.h"

#include <private/qquickitem_p.h>

#include <QPainter>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTextureMaterial>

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

// Below this many pixels an opaque middle is not worth a draw of its own.
constexpr int kLeastOpaqueSide = 24;
constexpr qsizetype kLeastOpaquePixels = 4096;

bool IsOpaque(const QImage& image, int x, int y) {
    return qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) == 255;
}

// The largest rectangle about the middle in which every pixel is opaque, or an empty one. Each row that the middle
// column crosses opaque gives the opaque run about that column; of the bands of rows about the middle, the rectangle
// keeps the one whose width over all its rows covers the most pixels, as a rounded panel narrows towards its corners.
QRect OpaqueMiddle(const QImage& image) {
    const int middleX = image.width() / 2;
    const int middleY = image.height() / 2;
    if (image.isNull() || !IsOpaque(image, middleX, middleY)) return {};
    int top = middleY;
    int bottom = middleY;
    while (top > 0 && IsOpaque(image, middleX, top - 1)) --top;
    while (bottom + 1 < image.height() && IsOpaque(image, middleX, bottom + 1)) ++bottom;
    std::vector<std::pair<int, int>> runs;
    for (int y = top; y <= bottom; ++y) {
        int left = middleX;
        int right = middleX;
        while (left > 0 && IsOpaque(image, left - 1, y)) --left;
        while (right + 1 < image.width() && IsOpaque(image, right + 1, y)) ++right;
        runs.emplace_back(left, right);
    }
    // From the middle rows outwards, each pair of rows narrowing what the rows so far leave.
    QRect best;
    const int rows = static_cast<int>(runs.size());
    int left = 0;
    int right = image.width();
    for (int inset = (rows - 1) / 2; inset >= 0; --inset) {
        for (const int row : {inset, rows - 1 - inset}) {
            left = std::max(left, runs[row].first);
            right = std::min(right, runs[row].second);
        }
        const QRect rect(QPoint(left, top + inset), QPoint(right, bottom - inset));
        if (rect.width() * qsizetype(rect.height()) > best.width() * qsizetype(best.height())) best = rect;
    }
    if (best.width() < kLeastOpaqueSide || best.height() < kLeastOpaqueSide ||
        best.width() * qsizetype(best.height()) < kLeastOpaquePixels) {
        return {};
    }
    return best;
}

// A painted view with an opaque middle, as a panel has, is drawn in two parts: the middle without blending, in the
// renderer's opaque pass, which leaves out what lies under it (the scenery behind a panel, most of the screen), and the
// rim around it blended. Each pixel is drawn once, from the one texture, so it looks as it did in one piece; faded, the
// middle is blended with the rest.
class SplitNode : public QSGNode {
public:
    SplitNode(QSGTexture* texture, QSize pixels, QRect middle) : texture_(texture), pixels_(pixels), middle_(middle) {
        texture_->setFiltering(QSGTexture::Linear);
        const std::array<QSGOpaqueTextureMaterial*, 3> materials = {&opaque_, &middleFaded_, &rimMaterial_};
        for (QSGOpaqueTextureMaterial* material : materials) {
            material->setTexture(texture_.get());
            material->setFiltering(QSGTexture::Linear);
        }
        opaque_.setFlag(QSGMaterial::Blending, false);
        middleFaded_.setFlag(QSGMaterial::Blending, true);
        rimMaterial_.setFlag(QSGMaterial::Blending, true);
        middleNode_.setGeometry(&middleGeometry_);
        middleNode_.setMaterial(&middleFaded_);
        middleNode_.setOpaqueMaterial(&opaque_);
        rimNode_.setGeometry(&rimGeometry_);
        rimNode_.setMaterial(&rimMaterial_);
        // Members, not owned by the parent.
        rimNode_.setFlag(OwnedByParent, false);
        middleNode_.setFlag(OwnedByParent, false);
        appendChildNode(&rimNode_);
        appendChildNode(&middleNode_);
    }
    ~SplitNode() override { removeAllChildNodes(); }

    void SetRect(const QRectF& rect) {
        if (rect == rect_) return;
        rect_ = rect;
        const QRectF source = texture_->normalizedTextureSubRect();
        // The middle's pixels within the whole picture's box, on the screen and in the texture.
        const auto middleOf = [this](const QRectF& box) {
            const qreal x = box.width() / pixels_.width();
            const qreal y = box.height() / pixels_.height();
            return QRectF(box.x() + middle_.x() * x, box.y() + middle_.y() * y, middle_.width() * x,
                          middle_.height() * y);
        };
        const QRectF inner = middleOf(rect);
        const QRectF innerSource = middleOf(source);
        QSGGeometry::updateTexturedRectGeometry(&middleGeometry_, inner, innerSource);
        // The rim as one strip around the middle, from each outer corner to the inner one, as a picture's strip is
        // drawn, so that the renderer batches it with the pictures about it.
        const auto corners = [](const QRectF& box) {
            return std::array{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
        };
        const auto outerCorners = corners(rect);
        const auto innerCorners = corners(inner);
        const auto outerSamples = corners(source);
        const auto innerSamples = corners(innerSource);
        auto* vertex = rimGeometry_.vertexDataAsTexturedPoint2D();
        for (int corner = 0; corner <= 4; ++corner) {
            const auto put = [&](QPointF at, QPointF from) {
                (vertex++)->set(static_cast<float>(at.x()), static_cast<float>(at.y()), static_cast<float>(from.x()),
                                static_cast<float>(from.y()));
            };
            put(outerCorners[corner % 4], outerSamples[corner % 4]);
            put(innerCorners[corner % 4], innerSamples[corner % 4]);
        }
        middleNode_.markDirty(DirtyGeometry);
        rimNode_.markDirty(DirtyGeometry);
    }

private:
    std::unique_ptr<QSGTexture> texture_;
    QSize pixels_;
    QRect middle_;
    QRectF rect_;
    QSGOpaqueTextureMaterial opaque_;
    QSGTextureMaterial middleFaded_;
    QSGTextureMaterial rimMaterial_;
    QSGGeometry middleGeometry_{QSGGeometry::defaultAttributes_TexturedPoint2D(), 4};
    QSGGeometry rimGeometry_{QSGGeometry::defaultAttributes_TexturedPoint2D(), 10};
    QSGGeometryNode middleNode_;
    QSGGeometryNode rimNode_;
};

// The node of a painted view: its picture in one piece, or split about an opaque middle. Not a plain QSGNode: below
// one, the software renderer forgets the item's transform.
struct PaintedNode : QSGTransformNode {
    QSGImageNode* whole = nullptr;
    SplitNode* split = nullptr;

    void SetRect(const QRectF& rect) {
        if (whole) whole->setRect(rect);
        if (split) split->SetRect(rect);
    }
};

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
    auto* node = static_cast<PaintedNode*>(previous);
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

        node = new PaintedNode;
        QSGTexture* texture = window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
        // The software renderer draws no geometry of its own, and has no opaque pass to gain from.
        const bool isShaded = window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
        if (const QRect middle = isShaded ? OpaqueMiddle(image) : QRect(); !middle.isEmpty()) {
            node->split = new SplitNode(texture, image.size(), middle);
            node->appendChildNode(node->split);
        } else {
            node->whole = window()->createImageNode();
            node->whole->setTexture(texture);
            node->whole->setOwnsTexture(true);
            node->whole->setSourceRect(image.rect());
            node->whole->setFiltering(QSGTexture::Linear);
            node->appendChildNode(node->whole);
        }
    }
    node->SetRect(area_.translated(snap_));
    return node;
}

}  // namespace vellmoor
