/*
 * Places the visible children in equal cells and reports the size they need. Changes to
 * properties, size or children only request a polish, and updatePolish then does the whole layout.
 * It gets the cell counts from CellCounts and measures blocks of cells with Extent. It reckons
 * along and across a line, and turns that into columns and rows at the end, so both fill
 * directions share one path.
 */
#include "ui/widgets/center_fixed_grid_layout_group.h"

#include "platform/scene/qml_types.h"

namespace vellmoor {
namespace {

int LinesFor(int count, int perLine) {
    // Rounds up, so 7 cells at 3 per line give (7 + 2) / 3 = 3 lines.
    return (count + perLine - 1) / perLine;
}

}  // namespace

CenterFixedGridLayoutGroup::CenterFixedGridLayoutGroup(QQuickItem* parent) : QQuickItem(parent) {
    // Polishing is deferred until before the next frame, so several changes in a row cost one
    // layout.
    connect(this, &CenterFixedGridLayoutGroup::layoutChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
}

void CenterFixedGridLayoutGroup::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    // A child that moves to another parent must no longer trigger layouts here.
    if (change == ItemChildRemovedChange) data.item->disconnect(this);
    polish();
}

QSize CenterFixedGridLayoutGroup::CellCounts(int count) const {
    // Columns win if both constraints are set.
    if (columns_ > 0) return {columns_, count > columns_ ? LinesFor(count, columns_) : 1};
    if (rows_ > 0) return {count > rows_ ? LinesFor(count, rows_) : 1, rows_};
    // As many as the room holds; a cell that takes no room leaves no bound.
    const auto fitting = [this](qreal room, qreal step) {
        // The room includes one extra spacing, because n cells have n - 1 gaps: 320 wide with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from
        // losing a cell that just fits.
        return step > 0 ? std::max(1, static_cast<int>((room - 2 * padding_ + 0.001) / step))
                        : std::numeric_limits<int>::max();
    };
    const QSizeF step = cellSize_ + spacing_;
    const QSizeF room = size() + spacing_;
    return {fitting(room.width(), step.width()), fitting(room.height(), step.height())};
}

QSizeF CenterFixedGridLayoutGroup::Extent(QSize cells) const {
    const QSizeF step = cellSize_ + spacing_;
    // Three cells of 100 with gaps of 10 and padding of 4 take 330 - 10 + 8 = 328.
    return QSizeF(cells.width() * step.width(), cells.height() * step.height()) - spacing_ + QSizeF(2, 2) * padding_;
}

void CenterFixedGridLayoutGroup::updatePolish() {
    QList<QQuickItem*> cells = childItems();
    // A Repeater is itself a child item and would otherwise take up a cell.
    cells.removeIf([](const QQuickItem* item) { return !item->isVisible() || item->inherits("QQuickRepeater"); });
    const int count = static_cast<int>(cells.size());
    if (count == 0) return setImplicitSize(0, 0);

    const QSize counts = CellCounts(count);
    // Also brings an unbounded count down to the number of cells, which keeps the sum in LinesFor
    // from overflowing.
    const int perLine = std::clamp(isVertical_ ? counts.height() : counts.width(), 1, count);
    const int lines = LinesFor(count, perLine);
    // The lines that the alignment centres: those that the room or the constraint allows, however many there are.
    const int alignedLines = std::clamp(isVertical_ ? counts.width() : counts.height(), 1, lines);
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
        // Each line is aligned by its own length: of 7 cells at 3 per line, the last has min(3, 7
        // - 6) = 1 and is centred alone.
        const QSize block = oriented(std::min(perLine, count - line * perLine), alignedLines);
        QSize place = oriented(index % perLine, line);
        // Mirrors the place within the block, so in a line of 3 the first cell goes from 0 to 2.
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
