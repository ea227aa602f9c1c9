#include "platform/scene/blurred_copy.h"

#include <private/qsgadaptationlayer_p.h>

#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTextureProvider>

#include "platform/scene/qml_types.h"

namespace vellmoor {
namespace {

// Blurs one line of premultiplied pixels, `count` long and `step` apart, through a running sum.
void BlurLine(QRgb* line, int count, qsizetype step, int radius, std::vector<QRgb>& scratch) {
    scratch.resize(count);
    for (int i = 0; i < count; ++i) scratch[i] = line[i * step];
    const auto at = [&](int i) { return scratch[std::clamp(i, 0, count - 1)]; };
    const int width = 2 * radius + 1;
    int sum[4] = {};
    for (int i = -radius; i <= radius; ++i) {
        const QRgb pixel = at(i);
        sum[0] += qRed(pixel), sum[1] += qGreen(pixel), sum[2] += qBlue(pixel), sum[3] += qAlpha(pixel);
    }
    for (int i = 0; i < count; ++i) {
        line[i * step] = qRgba(sum[0] / width, sum[1] / width, sum[2] / width, sum[3] / width);
        const QRgb in = at(i + radius + 1);
        const QRgb out = at(i - radius);
        sum[0] += qRed(in) - qRed(out), sum[1] += qGreen(in) - qGreen(out);
        sum[2] += qBlue(in) - qBlue(out), sum[3] += qAlpha(in) - qAlpha(out);
    }
}

// Takes a new picture from the layer before each frame is drawn, so that the blurred copy is never a frame behind.
// The picture is put in only once the layer has drawn. The renderer without a graphics card places a node put in
// late by its nearest transform above; a plain node is not one, and the picture would land at the window's corner.
class BlurredNode : public QSGTransformNode {
public:
    explicit BlurredNode(QQuickWindow* window) : window_(window), image_(window->createImageNode()) {
        setFlag(UsePreprocess);
        image_->setFiltering(QSGTexture::Linear);
        image_->setOwnsTexture(true);
    }
    ~BlurredNode() override {
        if (!image_->parent()) delete image_;
    }

    void Follow(QSGLayer* layer, int radius, const QRectF& rect) {
        if (layer_ != layer || radius_ != radius) picture_ = QImage();
        layer_ = layer;
        radius_ = radius;
        image_->setRect(rect);
    }

    void preprocess() override {
        if (!layer_) return;
        layer_->updateTexture();
        QImage picture = layer_->toImage();
        if (picture.isNull() || picture == picture_) return;
        picture_ = picture;
        const QImage blurred = BlurredCopy::Blur(picture, radius_);
        image_->setTexture(window_->createTextureFromImage(blurred));
        image_->setSourceRect(blurred.rect());
        if (!image_->parent()) appendChildNode(image_);
    }

private:
    QQuickWindow* window_;
    QSGImageNode* image_;
    QPointer<QSGLayer> layer_;
    int radius_ = 0;
    QImage picture_;
};

}  // namespace

BlurredCopy::BlurredCopy(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &BlurredCopy::sourceChanged, this, &QQuickItem::update);
}

QImage BlurredCopy::Blur(const QImage& picture, int radius) {
    QImage blurred = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius <= 0 || blurred.isNull()) return blurred;
    auto* pixels = reinterpret_cast<QRgb*>(blurred.bits());
    const qsizetype stride = blurred.bytesPerLine() / qsizetype(sizeof(QRgb));
    std::vector<QRgb> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < blurred.height(); ++y) BlurLine(pixels + y * stride, blurred.width(), 1, radius, scratch);
        for (int x = 0; x < blurred.width(); ++x) BlurLine(pixels + x, blurred.height(), stride, radius, scratch);
    }
    return blurred;
}

void BlurredCopy::geometryChange(const QRectF& geometry, const QRectF& previous) {
    QQuickItem::geometryChange(geometry, previous);
    update();
}

QSGNode* BlurredCopy::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
    QSGTextureProvider* provider = source_ && source_->isTextureProvider() ? source_->textureProvider() : nullptr;
    auto* layer = provider ? qobject_cast<QSGLayer*>(provider->texture()) : nullptr;
    if (!layer) {
        // The source makes its layer as it is first drawn.
        if (source_) QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
        delete previous;
        return nullptr;
    }
    auto* node = previous ? static_cast<BlurredNode*>(previous) : new BlurredNode(window());
    node->Follow(layer, radius_, boundingRect());
    return node;
}

REGISTER_QML_TYPES(BlurredCopy);

}  // namespace vellmoor
