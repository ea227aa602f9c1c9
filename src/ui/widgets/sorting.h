#pragma once

#include "platform/scene/view.h"

namespace vellmoor {

// Draws its children at the sorting order `sortingLayer` plus its own `z`.
class SortingLayer : public View {
    Q_OBJECT

public:
    VIEW_VALUE(int, sortingLayer, 0)

protected:
    void OnCreate() override;
};

// Draws its children `z` above the nearest parent that has a sorting order.
class SortingOrderOffsetter : public View {
    Q_OBJECT

public:
    VIEW_VALUE(bool, showDebugLogs, false)

    QQuickItem* FindClosestParentCanvas() const;
    void Offset(QQuickItem* parentCanvas);

protected:
    void OnStart() override;

private:
    void DebugLog(const QString& message) const;
};

}  // namespace vellmoor
