#pragma once

#include <QQuickItem>

namespace vellmoor {

// Shown, and not faded out by itself or by what holds it.
bool IsSeen(const QQuickItem* item);

// What is wrong with the rows, columns and grids among these items: two of the places that one lays out overlap, or a
// place lies outside the item that holds the row (a list that scrolls is left out of that). A place of no size of its
// own stands for the places in it. Each finding names the row and its places.
QStringList CrowdedRows(const std::vector<QQuickItem*>& items);

}  // namespace vellmoor
