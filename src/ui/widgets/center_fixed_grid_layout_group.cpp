#include "ui/widgets/center_fixed_grid_layout_group.h"

#include "platform/scene/qml_types.h"

namespace vellmoor {
namespace {

int LinesFor(int count, int perLine) {
    return (count + perLine - 1) / perLine;
}

}  // namespace

CenterFixedGridLayoutGroup::CenterFixedGridLayoutGroup(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &CenterFixedGridLayoutGroup::layoutChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
}

void CenterFixedGridLayoutGroup::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    if (change == ItemChildRemovedChange) data.item->disconnect(this);
    polish();
}

int CenterFixedGridLayoutGroup::CellsPerLine(int count) const {
    const int along = isVertical_ ? rows_ : columns_;
    const int across = isVertical_ ? columns_ : rows_;
    if (along > 0) return along;
    if (across > 0) return LinesFor(count, across);
    const auto length = isVertical_ ? &QSizeF::height : &QSizeF::width;
    const qreal step = std::invoke(length, cellSize_ + spacing_);
    return step > 0 ? static_cast<int>((std::invoke(length, size() + spacing_) - 2 * padding_ + 0.001) / step) : count;
}

QSizeF CenterFixedGridLayoutGroup::Extent(QSize cells) const {
    const QSizeF step = cellSize_ + spacing_;
    return QSizeF(cells.width() * step.width(), cells.height() * step.height()) - spacing_ + QSizeF(2, 2) * padding_;
}

void CenterFixedGridLayoutGroup::updatePolish() {
    QList<QQuickItem*> cells = childItems();
    cells.removeIf([](const QQuickItem* item) { return !item->isVisible() || item->inherits("QQuickRepeater"); });
    const int count = static_cast<int>(cells.size());
    if (count == 0) return setImplicitSize(0, 0);

    const int perLine = std::clamp(CellsPerLine(count), 1, count);
    const int lines = LinesFor(count, perLine);
    const auto oriented = [this](int along, int across) {
        return isVertical_ ? QSize(across, along) : QSize(along, across);
    };
    const QSizeF whole = Extent(oriented(perLine, lines));
    setImplicitSize(whole.width(), whole.height());

    const auto share = [this](int middle, int end) {
        return childAlignment_ & middle ? 0.5 : childAlignment_ & end ? 1 : 0;
    };
    for (int index = 0; index < count; ++index) {
        const int line = index / perLine;
        const QSize block = oriented(std::min(perLine, count - line * perLine), lines);
        QSize place = oriented(index % perLine, line);
        if (startCorner_ & Qt::AlignRight) place.setWidth(block.width() - 1 - place.width());
        if (startCorner_ & Qt::AlignBottom) place.setHeight(block.height() - 1 - place.height());

        const QSizeF spare = size() - Extent(block);
        const QSizeF step = cellSize_ + spacing_;
        cells[index]->setSize(cellSize_);
        cells[index]->setX(padding_ + spare.width() * share(Qt::AlignHCenter, Qt::AlignRight) +
                           place.width() * step.width());
        cells[index]->setY(padding_ + spare.height() * share(Qt::AlignVCenter, Qt::AlignBottom) +
                           place.height() * step.height());
    }
}

REGISTER_QML_TYPES(CenterFixedGridLayoutGroup);

}  // namespace vellmoor
