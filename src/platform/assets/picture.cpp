/*
 * Finds SVGs by address, keeps their bytes and natural sizes, and shows them as rasters of the
 * size that the item needs. Setting a source reads only the natural size; the drawing waits for
 * updatePaintNode, which works out the target rectangle, asks Rasters for a raster of that many
 * pixels and puts it in a node. Whatever has to be drawn goes through DrawingOf, which Rasters
 * calls only when its cache has no pixels to offer. Look, size and source changes therefore just
 * ask for a repaint.
 */
#include "platform/assets/picture.h"

#include <QPainter>
#include <QSGNode>
#include <QSvgRenderer>

#include "platform/assets/archive.h"
#include "platform/scene/qml_types.h"
#include "platform/scene/stage.h"
#include "platform/system/error.h"
#include "platform/system/log.h"

namespace vellmoor {

REGISTER_QML_TYPES(Picture);

namespace {

struct Drawing {
    QByteArray svg;
    QSizeF size;
};

// Reads only the root element, since most pictures that get a source in a test are never drawn.
QSizeF SizeOf(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    if (!xml.readNextStartElement() || xml.name() != u"svg") return {};
    const QXmlStreamAttributes root = xml.attributes();
    // A length that is no bare number, such as "100%", reads as 0, which makes the stated size
    // empty and leaves the choice to the viewBox.
    const QSizeF stated(root.value("width").toDouble(), root.value("height").toDouble());
    if (!stated.isEmpty()) return stated;
    // "0,0,64,32" and "0 0 64 32" both give 64 x 32. With fewer than four parts the missing ones
    // read as 0, and DrawingAt refuses the empty size.
    const QStringList viewBox = root.value("viewBox").toString().replace(',', ' ').split(' ', Qt::SkipEmptyParts);
    return {viewBox.value(2).toDouble(), viewBox.value(3).toDouble()};
}

// Kept, so that a picture can be drawn again at another size after its download was deleted.
Drawing DrawingAt(const QString& address) {
    static QHash<QString, Drawing> drawings;
    if (const auto known = drawings.constFind(address); known != drawings.cend()) return *known;
    const QByteArray svg = Archives::Bytes(address);
    const QSizeF size = SizeOf(svg);
    Archives::LetGo(svg);
    // Thrown before the hash is written, so a failed address is tried anew at the next call.
    if (size.isEmpty()) throw Error(QString("\"%1\" is not an SVG with a viewBox").arg(address));
    return drawings[address] = {svg, size};
}

// Draws the picture over the whole of an image of that many pixels.
std::function<void(QPainter&)> DrawingOf(const QString& address, QSize pixels) {
    // Captures copies, since Rasters::DrawAhead may run this some frames after the caller has
    // returned.
    return [address, pixels](QPainter& painter) {
        const QByteArray svg = DrawingAt(address).svg;
        QSvgRenderer renderer(svg);
        Archives::LetGo(svg);
        // A root element with a size does not prove that the rest parses. Throwing here leaves
        // Rasters before it has cached anything under this key.
        if (!renderer.isValid()) throw Error(QString("The picture \"%1\" is malformed").arg(address));
        renderer.render(&painter, QRectF(QPointF(), pixels));
    };
}

}  // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    Rasters::UpdateOnRescale(this);
    // Also covers stretch and oversampling, which have no setter here but notify through the same
    // signal.
    connect(this, &Picture::lookChanged, this, &QQuickItem::update);
}

void Picture::SetSource(const QString& address) {
    if (address == source_) return;
    source_ = address;
    // Cleared first, so that a source that fails keeps an empty size, by which updatePaintNode
    // knows to show nothing.
    naturalSize_ = {0, 0};
    try {
        if (!address.isEmpty()) naturalSize_ = NaturalSize(address);
    } catch (const Error& error) {
        Log::Error(QString("Cannot show the picture \"%1\": %2").arg(address, error.what()));
    }
    setImplicitSize(naturalSize_.width(), naturalSize_.height());
    // Needed beside the implicit size: two sources of equal size cause no geometry change.
    update();
    Q_EMIT sourceChanged();
}

void Picture::SetTint(const QColor& tint) {
    SetLook({tint, look_.greyed, look_.mirror});
}

void Picture::SetGreyed(bool greyed) {
    SetLook({look_.tint, greyed, look_.mirror});
}

void Picture::SetMirror(bool mirror) {
    SetLook({look_.tint, look_.greyed, mirror});
}

void Picture::SetLook(const RasterLook& look) {
    if (std::exchange(look_, look) != look) Q_EMIT lookChanged();
}

QSize Picture::PixelsToFit(const QString& address, QSizeF size, qreal oversampling) {
    const QSizeF natural = NaturalSize(address);
    // A 64 x 32 drawing for a 40 x 40 item becomes 40 x 20 before the stage's scale and the
    // oversampling are applied.
    return Rasters::PixelsFor(size.isEmpty() ? natural : natural.scaled(size, Qt::KeepAspectRatio), oversampling);
}

void Picture::Preload(const QString& address, QSizeF size, qreal oversampling) {
    if (!Stage::Window().isVisible()) return;
    Guarded([&] {
        const QSize pixels = PixelsToFit(address, size, oversampling);
        // Only a picture that comes to the same address and pixel size finds this raster, so size
        // and oversampling have to match the item's.
        Rasters::DrawAhead(address, pixels, DrawingOf(address, pixels));
    });
}

QSizeF Picture::NaturalSize(const QString& address) {
    return DrawingAt(address).size;
}

Ref<Raster> Picture::Rasterise(const QString& address, QSize pixels, const RasterLook& look) {
    return Rasters::Get(address, pixels, DrawingOf(address, pixels), look);
}

QImage Picture::Pixels(const QString& address, QSize pixels) {
    return Rasters::Pixels(address, pixels, DrawingOf(address, pixels));
}

QSGNode* Picture::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    // Now, since the switch may come in the very next frame.
    if (Stage::Window().isVisible()) {
        // The returned Refs are dropped at once: only the cache holds these rasters, and each
        // repaint marks them as used again.
        for (const QString& other : preloads_)
            Guarded([&] { Rasterise(other, PixelsToFit(other, size(), oversampling_)); });
    }
    Ref<Raster> raster;
    QRectF target(QPointF(), stretch_ ? size() : naturalSize_.scaled(size(), Qt::KeepAspectRatio));
    // The natural size is tested by itself, since with stretch the target is the item's size even
    // when there is no drawing.
    if (isVisible() && !naturalSize_.isEmpty() && !target.isEmpty()) {
        Guarded([&] {
            const QSize pixels = Rasters::PixelsFor(target.size(), oversampling_);
            raster = Rasterise(source_, pixels, look_);
            // Runs after the shown raster is already assigned, and leaves the other look in the
            // cache under the same pixel size.
            if (greyable_) Rasterise(source_, pixels, {look_.tint, !look_.greyed, look_.mirror});
        });
    }
    if (!raster) {
        delete node;
        return nullptr;
    }
    // A 64 x 32 drawing in a 100 x 100 item is 100 x 50 and moves down by 25.
    target.moveCenter(boundingRect().center());
    return Rasters::Show(node, raster, target);
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // While hidden, updatePaintNode gives up its node, so becoming visible has to ask for a new
    // one.
    if (change == ItemVisibleHasChanged && data.boolValue) update();
}

}  // namespace vellmoor
