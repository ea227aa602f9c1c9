#pragma once

#include <QList>
#include <QMatrix4x4>
#include <QQuickItem>
#include <QTransform>

// Where items lie, and in front of what.
namespace vellmoor {

// World positions are those of an item's centre, in design pixels from the centre of the screen, with y downwards.
QPointF WorldPosition(const QQuickItem* item);
void SetWorldPosition(QQuickItem* item, QPointF position);
bool ContainsWorldPoint(const QQuickItem* item, QPointF point);

// Moves an item under another parent without moving, turning or scaling it on the screen.
void Reparent(QQuickItem* item, QQuickItem* parent);

// Draws an item, and lets it take the pointer, at a place of its own among the scenes, whose order is the `z` of their
// root, from 0 to 900. It still follows its parent's position, opacity and visibility, and is destroyed with it.
// It must not be anchored to a sibling or laid out by a positioner.
void SetSortingOrder(QQuickItem* item, int order);
void ClearSortingOrder(QQuickItem* item);

// The item tree as the game sees it, in which a lifted item is still under its own parent.
QQuickItem* ParentOf(const QQuickItem* item);
QList<QQuickItem*> ChildrenOf(const QQuickItem* item);

// A flat transform as the scene graph's matrix. A matrix made from a QTransform counts as one that may turn in depth,
// and the renderer then draws everything under it one by one, each with programs of its own; this one is marked as what
// it is, a move, a scale or a turn in the plane, so that it is drawn in batches with its neighbours.
QMatrix4x4 FlatMatrix(const QTransform& transform);

// For the engine: brings lifted items up to date with their parents, and drops the lift of a destroyed item.
void FollowParents();
bool ForgetSortingOrder(QQuickItem* item);

}  // namespace vellmoor
