#include "playtest/crowded_rows.h"

#include "support/harness.h"

namespace vellmoor {
namespace {

// Less than a pixel is rounding, not a fault.
constexpr double kSlack = 1;

bool LaysOutItsChildren(const QQuickItem* item) {
    return item->inherits("QQuickBasePositioner") || item->inherits("QQuickLayout");
}

bool HasArea(const QQuickItem* item) {
    return item->width() > 0 && item->height() > 0;
}

// A list's content runs past the part of it that shows: that is what scrolling is for.
bool IsScrolled(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickFlickable")) return true;
    }
    return false;
}

QRectF Grown(const QRectF& box) {
    return box.adjusted(-kSlack, -kSlack, kSlack, kSlack);
}

// An item's box in the row's own terms, so that a row turned or scaled with what holds it is judged as it is laid out.
QRectF BoxIn(const QQuickItem* row, const QQuickItem* item) {
    return item->mapRectToItem(row, item->boundingRect());
}

// A place of no size of its own stands for the places in it.
QRectF PlaceBox(const QQuickItem* row, const QQuickItem* item) {
    if (HasArea(item)) return BoxIn(row, item);
    QRectF inner;
    for (const QQuickItem* child : item->childItems()) {
        if (IsSeen(child)) inner |= PlaceBox(row, child);
    }
    return inner;
}

// The nearest item around the row that has a size of its own: an item that only wraps the row takes the row's size.
const QQuickItem* FrameOf(const QQuickItem* row) {
    const QRectF own = Grown(row->boundingRect());
    for (const QQuickItem* frame = row->parentItem(); frame; frame = frame->parentItem()) {
        if (HasArea(frame) && !own.contains(BoxIn(row, frame))) return frame;
    }
    return nullptr;
}

QString Describe(const QQuickItem* item) {
    const QString name = Harness::NameOf(item);
    return name.isEmpty() ? QString(item->metaObject()->className()).section("_QML", 0, 0) : name;
}

void CheckRow(const QQuickItem* row, QStringList& findings) {
    std::vector<QRectF> places;
    for (const QQuickItem* child : row->childItems()) {
        if (!IsSeen(child)) continue;
        const QRectF box = PlaceBox(row, child);
        if (box.width() > kSlack && box.height() > kSlack) places.push_back(box);
    }
    const QString where = QString("in the row %1 under %2").arg(Describe(row), Describe(row->parentItem()));
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            const QRectF common = places[i] & places[j];
            if (common.width() > kSlack && common.height() > kSlack)
                findings << QString("%1, places %2 and %3 overlap").arg(where).arg(i).arg(j);
        }
    }
    const QQuickItem* frame = IsScrolled(row) ? nullptr : FrameOf(row);
    if (!frame) return;
    const QRectF room = Grown(BoxIn(row, frame));
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!room.contains(places[i]))
            findings << QString("%1, place %2 sticks out of %3").arg(where).arg(i).arg(Describe(frame));
    }
}

}  // namespace

bool IsSeen(const QQuickItem* item) {
    if (!item->isVisible()) return false;
    for (; item; item = item->parentItem()) {
        if (item->opacity() < 0.05) return false;
    }
    return true;
}

QStringList CrowdedRows(const std::vector<QQuickItem*>& items) {
    QStringList findings;
    for (const QQuickItem* item : items) {
        if (LaysOutItsChildren(item) && IsSeen(item)) CheckRow(item, findings);
    }
    return findings;
}

}  // namespace vellmoor
