#pragma once

#include <QQuickItem>

namespace vellmoor {

// A grid of equal cells whose incomplete last line is aligned on its own. With neither `columns` nor `rows`, as many
// cells go into a line as fit.
class CenterFixedGridLayoutGroup : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QSizeF cellSize MEMBER cellSize_ NOTIFY layoutChanged)
    Q_PROPERTY(QSizeF spacing MEMBER spacing_ NOTIFY layoutChanged)
    Q_PROPERTY(qreal padding MEMBER padding_ NOTIFY layoutChanged)
    Q_PROPERTY(int columns MEMBER columns_ NOTIFY layoutChanged)
    Q_PROPERTY(int rows MEMBER rows_ NOTIFY layoutChanged)
    // Fills columns first.
    Q_PROPERTY(bool vertical MEMBER isVertical_ NOTIFY layoutChanged)
    // Both are Qt.Align... flags.
    Q_PROPERTY(int startCorner MEMBER startCorner_ NOTIFY layoutChanged)
    Q_PROPERTY(int childAlignment MEMBER childAlignment_ NOTIFY layoutChanged)

public:
    explicit CenterFixedGridLayoutGroup(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void layoutChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    // Columns and rows, as the constraint or the room gives them.
    QSize CellCounts(int count) const;
    QSizeF Extent(QSize cells) const;

    QSizeF cellSize_{100, 100};
    QSizeF spacing_{0, 0};
    qreal padding_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    bool isVertical_ = false;
    int startCorner_ = Qt::AlignTop | Qt::AlignLeft;
    int childAlignment_ = Qt::AlignTop | Qt::AlignHCenter;
};

}  // namespace vellmoor
