/*
 * Converts between item and world coordinates, and lifts items out of their parents' drawing
 * order. A lifted item hangs under a ParentDouble on the stage, which takes over the real parent's
 * transform, size, opacity, visibility and enabled state whenever FollowParents runs.
 * WorldPosition and SetWorldPosition run it first, so that they measure against current doubles,
 * while ParentOf and ChildrenOf answer as if nothing had been lifted. ForgetSortingOrder only
 * clears a double's `item`; the double itself is deleted in a later FollowParents.
 */
#include "platform/scene/placement.h"

#include <QMatrix4x4>
#include <QPointer>
#include <cmath>

#include "platform/scene/stage.h"

namespace vellmoor {
namespace {

class Matrix : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void Set(const QTransform& transform) {
        if (std::exchange(transform_, transform) != transform) update();
    }
    void applyTo(QMatrix4x4* matrix) const override { *matrix *= FlatMatrix(transform_); }

private:
    QTransform transform_;
};

QTransform ToStage(const QQuickItem* item) {
    return item->itemTransform(Stage::Root(), nullptr);
}

// Qt orders only siblings. A lifted item therefore lies under a double of its parent, directly on the stage.
class ParentDouble : public QQuickItem {
public:
    ParentDouble(QQuickItem* lifted, QQuickItem* parent) : item(lifted), original(parent) {
        matrix_->appendToItem(this);
        setParentItem(Stage::Root());
    }

    void Follow() {
        setVisible(original && original->isVisible());
        if (!original) return;
        qreal opacity = 1;
        // The double hangs outside the parent's own chain, so the opacities along that chain are
        // multiplied here: 0.5 within 0.8 gives 0.4. isVisible and isEnabled need no such walk, as
        // they already take the ancestors into account.
        for (const QQuickItem* above = original; above; above = above->parentItem()) opacity *= above->opacity();
        setOpacity(opacity);
        setEnabled(original->isEnabled());
        setSize(original->size());
        matrix_->Set(ToStage(original));
    }

    QPointer<QQuickItem> item;
    QPointer<QQuickItem> original;

private:
    Matrix* matrix_ = new Matrix(this);
};

std::vector<ParentDouble*> doubles;

ParentDouble* DoubleOf(const QQuickItem* item) {
    const auto found = std::ranges::find_if(doubles, [item](const ParentDouble* entry) { return entry->item == item; });
    return found == doubles.end() ? nullptr : *found;
}

QPointF Centre(const QQuickItem* item) {
    return {item->width() / 2, item->height() / 2};
}

}  // namespace

QMatrix4x4 FlatMatrix(const QTransform& transform) {
    QMatrix4x4 matrix(transform);
    matrix.optimize();
    return matrix;
}

QPointF WorldPosition(const QQuickItem* item) {
    FollowParents();
    return ToStage(item).map(Centre(item)) - Stage::kCentre;
}

void SetWorldPosition(QQuickItem* item, QPointF position) {
    FollowParents();
    QQuickItem* parent = item->parentItem();
    if (!parent) return;
    const QPointF target = ToStage(parent).inverted().map(position + Stage::kCentre);
    // Shifting by the distance between the two centres leaves the item's scale and rotation alone.
    // Under a parent enlarged twice, a centre that has to move by 10 in the world gives an offset
    // of 5.
    const QPointF offset = target - item->mapToItem(parent, Centre(item));
    item->setPosition(item->position() + offset);
}

bool ContainsWorldPoint(const QQuickItem* item, QPointF point) {
    return item->contains(item->mapFromItem(Stage::Root(), point + Stage::kCentre));
}

// The position is read first and put back last, since the new parent, scale and rotation can each
// move the centre. `change` leads from the old parent's coordinates to the new one's: from a
// parent at scale 2 to one at 0.5 its scale is 4, so the item's own scale grows fourfold. A lifted
// item stays under its double, which only gets another `original`. If the new parent has no
// inverse, as at scale 0, the item changes parents but keeps its own numbers.
void Reparent(QQuickItem* item, QQuickItem* parent) {
    QQuickItem* previous = ParentOf(item);
    if (previous == parent) return;
    const QPointF position = WorldPosition(item);
    bool isInvertible = false;
    const QTransform change = ToStage(previous) * ToStage(parent).inverted(&isInvertible);

    if (ParentDouble* lift = DoubleOf(item)) {
        lift->original = parent;
    } else {
        item->setParentItem(parent);
    }
    if (!isInvertible) return;
    item->setScale(item->scale() * std::hypot(change.m11(), change.m12()));
    item->setRotation(item->rotation() + qRadiansToDegrees(std::atan2(change.m12(), change.m11())));
    SetWorldPosition(item, position);
}

void SetSortingOrder(QQuickItem* item, int order) {
    if (item->parentItem() == Stage::Root()) return item->setZ(order);
    if (item->window() != &Stage::Window()) return;  // Destroyed.
    ParentDouble* lift = DoubleOf(item);
    if (!lift) {
        lift = doubles.emplace_back(new ParentDouble(item, item->parentItem()));
        // Brought into place before the item moves in, so that the item stays where it is on the
        // screen.
        lift->Follow();
        item->setParentItem(lift);
    }
    lift->setZ(order);
}

void ClearSortingOrder(QQuickItem* item) {
    if (const ParentDouble* lift = DoubleOf(item)) item->setParentItem(lift->original);
    ForgetSortingOrder(item);
}

bool ForgetSortingOrder(QQuickItem* item) {
    ParentDouble* lift = DoubleOf(item);
    if (lift) lift->item = nullptr;
    return lift != nullptr;
}

QQuickItem* ParentOf(const QQuickItem* item) {
    const ParentDouble* lift = DoubleOf(item);
    return lift ? lift->original.data() : item->parentItem();
}

QList<QQuickItem*> ChildrenOf(const QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    // The stage's own list holds the doubles, which callers must not see. Lifted children are
    // added at the end, whatever their place among their siblings was.
    for (ParentDouble* lift : doubles) {
        if (item == Stage::Root()) children.removeOne(lift);
        if (lift->item && lift->original == item) children << lift->item;
    }
    return children;
}

void FollowParents() {
    // Following can show or hide views, whose hooks may lift further items or ask for positions.
    static bool isFollowing = false;
    if (isFollowing) return;
    const QScopedValueRollback guard(isFollowing, true);

    // Walks a copy, because the loop erases from `doubles` and hooks may add to it. A double is
    // dropped once its item has been forgotten or has gone under another parent.
    for (ParentDouble* lift : std::vector(doubles)) {
        if (lift->item && lift->item->parentItem() == lift) {
            lift->Follow();
        } else {
            std::erase(doubles, lift);
            delete lift;
        }
    }
}

}  // namespace vellmoor
