#pragma once

#include <QColor>
#include <QImage>
#include <functional>

#include "platform/async/event.h"
#include "platform/async/lifetime.h"

class QPainter;
class QQuickItem;
class QSGNode;
class QSGTexture;

namespace vellmoor {

// Changes that are baked into the pixels, so that they need no shader.
struct RasterLook {
    bool operator==(const RasterLook&) const = default;

    // Multiplies every pixel, after greying.
    QColor tint = Qt::white;
    bool greyed = false;
    // Left to right.
    bool mirror = false;
};

// A drawing at one size in pixels, and its texture. A picture is held once: as soon as its texture is made, the image
// is let go, unless a rule reads its pixels afterwards (a figure's part under the software renderer, whose silhouette
// is drawn from it).
class Raster {
public:
    explicit Raster(QImage image, bool keepsPixels = false);
    ~Raster();

    QSize Size() const { return size_; }
    // What it holds, as image or as texture.
    qsizetype Bytes() const { return bytes_; }
    // Null once the texture is made, unless it keeps its pixels: read them through Rasters::Pixels.
    const QImage& Image() const { return image_; }
    // Only within updatePaintNode. It lasts as long as this object, so the node that shows it keeps a Ref. Null once
    // the window's graphics were lost if the image was let go: the cache then draws it anew.
    QSGTexture* Texture();

private:
    QImage image_;
    QSize size_;
    qsizetype bytes_ = 0;
    bool keepsPixels_ = false;
    std::unique_ptr<QSGTexture> texture_;
};

// The cache that pictures, figures and backdrops share. Over its budget, the rasters that were used longest ago and
// that nobody holds go first. Ask for rasters in updatePaintNode: a window that is never drawn then makes none.
namespace Rasters {

// `draw` paints on a clear image of that size, and is called only when `key` is not cached at that size.
Ref<Raster> Get(const QString& key, QSize pixels, const std::function<void(QPainter&)>& draw,
                const RasterLook& look = {}, bool keepsPixels = false);
// Draws that raster at the end of a frame that has time for it, for a screen that prepares what it may come to show, so
// that the frame that makes the screen (the one that the player waits for) need not: on the real clock a frame draws
// what waits in what its own work left of its first few milliseconds, in stepped play all of it, the oldest first. One
// that is asked for sooner is drawn then.
void DrawAhead(const QString& key, QSize pixels, std::function<void(QPainter&)> draw);
// How many rasters wait to be drawn ahead.
int WaitingToBeDrawn();
// The pixels of that raster, for code that paints or saves them: the cached image, or one drawn anew if the cached
// raster has let its image go.
QImage Pixels(const QString& key, QSize pixels, const std::function<void(QPainter&)>& draw,
              const RasterLook& look = {});

// The pixels for something of that size on the stage.
QSize PixelsFor(QSizeF designSize, qreal oversampling = 1);

// Makes or updates a node that shows `raster` in `target` and keeps it alive. `node` is null or came from here.
QSGNode* Show(QSGNode* node, Ref<Raster> raster, const QRectF& target);

// Has the item repainted whenever Stage::PixelScale changes.
void UpdateOnRescale(QQuickItem* item);

qsizetype CachedBytes();
// Of those, the rasters that something on the stage or about to be shown holds: what the cache's budget cannot let go.
qsizetype HeldBytes();
// A mark of this moment, for LetGoUnusedSince.
quint64 UsesSoFar();
// Lets go of the rasters that nobody holds and that nothing has asked for since the mark: those of screens gone by, for
// a screen that needs the room and took the mark as it was made. What it drew or prepared since then stays.
void LetGoUnusedSince(quint64 mark);
// Raised with the key and size of every raster that is drawn anew, and of every plain drawing made for a look.
inline Event<const QString&> OnMade;
void SetBudget(qsizetype bytes);
void Clear();

}  // namespace Rasters
}  // namespace vellmoor
