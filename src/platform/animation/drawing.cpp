/*
 * Splits an SVG text into its top-level groups and draws runs of them into cached rasters. Load
 * parses an address once and shares the result. Parse has ReadGroups cut out each group's markup
 * and LinkParents turn parent ids into indices, and puts the drawing's address in front of an
 * error from either. Rasterise then joins the preamble, the markup of the chosen groups and a
 * closing tag into a small SVG of its own.
 */
#include "platform/animation/drawing.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/assets/archive.h"
#include "platform/system/error.h"

namespace vellmoor {
namespace {

QHash<QString, QString> DataOf(const QXmlStreamReader& xml) {
    QHash<QString, QString> data;
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        if (attribute.name().startsWith(u"data-"))
            data[attribute.name().mid(5).toString()] = attribute.value().toString();
    }
    return data;
}

std::vector<qreal> Numbers(const QString& text, qsizetype count) {
    std::vector<qreal> numbers;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        numbers.push_back(word.toDouble(&isNumber));
        if (!isNumber) throw Error(QString("\"%1\" is no number").arg(word));
    }
    if (std::ssize(numbers) != count) throw Error(QString("\"%1\" should be %2 numbers").arg(text).arg(count));
    return numbers;
}

void ReadGroups(Drawing& drawing, const QString& text) {
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement() || xml.name() != u"svg") throw Error("it is no SVG file");
    const std::vector<qreal> box = Numbers(xml.attributes().value("viewBox").toString(), 4);
    drawing.viewBox = {box[0], box[1], box[2], box[3]};
    if (drawing.viewBox.isEmpty()) throw Error("its viewBox is empty");
    drawing.data = DataOf(xml);
    drawing.preamble = text.left(xml.characterOffset());

    while (xml.readNextStartElement()) {
        // The reader stands just past the start tag. An unescaped '<' cannot occur inside a tag,
        // so the last one before that point opens this element, and the markup runs from there to
        // the end that skipCurrentElement reaches.
        const qsizetype start = text.lastIndexOf('<', xml.characterOffset() - 1);
        const bool isGroup = xml.name() == u"g";
        if (!isGroup && xml.name() != u"defs") throw Error("something is drawn outside the top-level groups");
        Drawing::Group group{xml.attributes().value("id").toString(), DataOf(xml)};
        xml.skipCurrentElement();
        group.markup = text.mid(start, xml.characterOffset() - start);
        if (!isGroup) {
            // Definitions go into the preamble wherever they stand in the file, so a group drawn
            // by itself still finds them.
            drawing.preamble += group.markup;
            continue;
        }
        // Ids have to be unique because parents, measured bounds and raster keys all go by them.
        if (group.id.isEmpty() || drawing.IndexOf(group.id) >= 0) throw Error("each group needs an id of its own");
        const std::vector<qreal> pivot = Numbers(group.data.value("pivot", "0 0"), 2);
        group.pivot = {pivot[0], pivot[1]};
        drawing.groups.push_back(std::move(group));
    }
    if (xml.hasError()) throw Error(xml.errorString());
}

void LinkParents(Drawing& drawing) {
    for (Drawing::Group& group : drawing.groups) {
        if (!group.data.contains("parent")) continue;
        group.parent = drawing.IndexOf(group.data["parent"]);
        if (group.parent < 0) throw Error(QString("the parent of \"%1\" is missing").arg(group.id));
    }
    for (const Drawing::Group& group : drawing.groups) {
        // A climb of more steps than there are groups has to be a loop. With 3 groups, one that is
        // its own parent reaches depth 4 and throws; without this check the climb would never end.
        std::size_t depth = 0;
        for (int above = group.parent; above >= 0; above = drawing.groups[above].parent) {
            if (++depth > drawing.groups.size()) throw Error(QString("\"%1\" hangs from itself").arg(group.id));
        }
    }
}

}  // namespace

Ref<const Drawing> Drawing::Load(const QString& address) {
    static QHash<QString, Ref<const Drawing>> loaded;
    // The right side is evaluated before the entry is made, so a drawing that throws leaves
    // nothing behind and is read again at the next call.
    if (!loaded.contains(address))
        loaded[address] = std::make_shared<Drawing>(Parse(address, Archives::Bytes(address)));
    return loaded[address];
}

Drawing Drawing::Parse(const QString& address, const QByteArray& svg) {
    Drawing drawing{address};
    try {
        ReadGroups(drawing, QString::fromUtf8(svg));
        LinkParents(drawing);
    } catch (const Error& error) {
        throw Error(QString("Cannot read the drawing %1: %2").arg(address, error.what()));
    }
    return drawing;
}

int Drawing::IndexOf(const QString& id) const {
    const auto found = std::ranges::find(groups, id, &Group::id);
    return found == groups.end() ? -1 : static_cast<int>(found - groups.begin());
}

Drawing::Piece Drawing::Rasterise(int first, int last, qreal density, const QRectF& limit, bool keepsPixels) const {
    QString markup;
    QStringList ids;
    for (int group = first; group <= last; ++group) {
        markup += groups[group].markup;
        ids << groups[group].id;
    }
    QSvgRenderer renderer;
    const auto load = [&]() -> QSvgRenderer& {
        // The SVG is parsed only when an extent is still unmeasured or the raster has to be drawn.
        if (!renderer.isValid()) renderer.load((preamble + markup + "</svg>").toUtf8());
        return renderer;
    };
    QRectF extent;
    for (int group = first; group <= last; ++group) {
        const Group& drawn = groups[group];
        // The margin leaves room for mitred corners, and a clear rim that keeps a turned part's edges smooth.
        if (!drawn.extent) drawn.extent = load().boundsOnElement(drawn.id).adjusted(-4, -4, 4, 4);
        extent |= *drawn.extent;
    }
    // Rounded out to whole pixels, from which `bounds` is worked back, so that raster and bounds
    // match exactly: at density 2, 1.3 to 5.1 becomes pixels 2 to 11, which is 1 to 5.5 in the
    // drawing.
    const QRect pixels = QTransform::fromScale(density, density).mapRect(extent & limit).toAlignedRect();
    if (pixels.isEmpty()) return {};

    const QString key = QString("%1#%2@%3").arg(address, ids.join('+')).arg(density);
    const QRectF bounds = QTransform::fromScale(1 / density, 1 / density).mapRect(QRectF(pixels));
    const auto draw = [&](QPainter& painter) {
        load().setViewBox(bounds);
        renderer.render(&painter);
    };
    return {Rasters::Get(key, pixels.size(), draw, {}, keepsPixels), key, bounds};
}

}  // namespace vellmoor
