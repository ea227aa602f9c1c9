/*
 * Works out sorting orders from the z of items and applies them through SetSortingOrder.
 * SortingLayer adds a fixed number to its own z. SortingOrderOffsetter climbs its parents until
 * OrderOf finds an order, then adds its own z to that.
 */
#include "ui/widgets/sorting.h"

#include "core/logging/i_logger.h"
#include "platform/scene/placement.h"
#include "platform/scene/stage.h"
#include "platform/system/application.h"

namespace vellmoor {
namespace {

// Scenes and lifted items have an order of their own.
std::optional<int> OrderOf(const QQuickItem* item) {
    if (item->parentItem() == Stage::Root()) return qRound(item->z());
    // The visual parent differs from the one ParentOf gives, which marks a lifted item; the order
    // is then the z of the item it was lifted into.
    if (item->parentItem() != ParentOf(item)) return qRound(item->parentItem()->z());
    return std::nullopt;
}

}  // namespace

void SortingLayer::OnCreate() {
    SetSortingOrder(this, qRound(z()) + sortingLayer);
}

QQuickItem* SortingOrderOffsetter::FindClosestParentCanvas() const {
    int levels = 1;
    QQuickItem* above = ParentOf(this);
    // Ends with null when no ancestor has an order, which OnStart has to check before it calls
    // Offset.
    for (; above && !OrderOf(above); above = ParentOf(above)) ++levels;
    DebugLog(QString("ClosesParentCanvas Iterations %1").arg(levels));
    return above;
}

void SortingOrderOffsetter::Offset(QQuickItem* parentCanvas) {
    // This method is public, so it may be handed an item without an order, which counts as 0. A z
    // of 3 under an order of 20 gives 23.
    const int order = OrderOf(parentCanvas).value_or(0);
    DebugLog(QString("<color=green>Parent Canvas is %1 sortingOrder is %2</color>")
                 .arg(parentCanvas->objectName())
                 .arg(order));
    SetSortingOrder(this, qRound(z()) + order);
}

void SortingOrderOffsetter::OnStart() {
    if (QQuickItem* canvas = FindClosestParentCanvas()) return Offset(canvas);
    DebugLog("<color=red>Parent Canvas null!</color>");
}

void SortingOrderOffsetter::DebugLog(const QString& message) const {
    if (showDebugLogs && Application::IsDevelopmentBuild())
        LogInfo("<color=yellow>SortingOrderOffsetter</color>: " + message);
}

REGISTER_QML_TYPES(SortingLayer, SortingOrderOffsetter);

}  // namespace vellmoor
