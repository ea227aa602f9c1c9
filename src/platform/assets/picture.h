#pragma once

#include <QQuickItem>

#include "platform/assets/rasters.h"

namespace vellmoor {

// A still image: `Picture { source: "ui/art/coin"; width: 40; height: 40 }`. The drawing is centred in the item, as
// large as fits, and sharp at every window size. Its implicit size is the SVG's own; an icon's is 64 x 64.
class Picture : public QQuickItem {
    Q_OBJECT
    // "archive/name", or empty for nothing.
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY sourceChanged)
    // Multiplies the colours. Every new tint makes a raster: to fade, change the opacity.
    Q_PROPERTY(QColor tint READ Tint WRITE SetTint NOTIFY lookChanged)
    Q_PROPERTY(bool greyed READ IsGreyed WRITE SetGreyed NOTIFY lookChanged)
    // Draws the other of the plain and the greyed look along with the one shown, for a control that may be disabled at
    // any moment: switching then costs no frame.
    Q_PROPERTY(bool greyable MEMBER greyable_)
    // Other sources that it may be switched to at any moment, drawn at its size as soon as it is first drawn.
    Q_PROPERTY(QStringList preloads MEMBER preloads_)
    Q_PROPERTY(bool mirror READ IsMirrored WRITE SetMirror NOTIFY lookChanged)
    // Fills the item, whatever the drawing's proportions.
    Q_PROPERTY(bool stretch MEMBER stretch_ NOTIFY lookChanged)
    // For a picture that gets scaled up: the largest scale at which it is to be sharp.
    Q_PROPERTY(qreal oversampling MEMBER oversampling_ NOTIFY lookChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    const QString& Source() const { return source_; }
    // A missing picture is logged as an error and shows nothing.
    void SetSource(const QString& address);
    QColor Tint() const { return look_.tint; }
    void SetTint(const QColor& tint);
    bool IsGreyed() const { return look_.greyed; }
    void SetGreyed(bool greyed);
    bool IsMirrored() const { return look_.mirror; }
    void SetMirror(bool mirror);

    // Rasterises ahead of time for an item of that size, or of the picture's own, in the frames that follow
    // (Rasters::DrawAhead). Does nothing in a hidden window.
    static void Preload(const QString& address, QSizeF size = {}, qreal oversampling = 1);

    // For code that paints a picture itself. These throw when it is missing or no SVG.
    static QSizeF NaturalSize(const QString& address);
    static Ref<Raster> Rasterise(const QString& address, QSize pixels, const RasterLook& look = {});
    static QImage Pixels(const QString& address, QSize pixels);

Q_SIGNALS:
    void sourceChanged();
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void SetLook(const RasterLook& look);
    // For an item of that size, or of the picture's own.
    static QSize PixelsToFit(const QString& address, QSizeF size, qreal oversampling);

    QString source_;
    QSizeF naturalSize_;
    RasterLook look_;
    bool stretch_ = false;
    bool greyable_ = false;
    QStringList preloads_;
    qreal oversampling_ = 1;
};

}  // namespace vellmoor
