#pragma once

#include <QQmlProperty>
#include <QQuickItem>

namespace vellmoor {

// These move one edge of an anchored item inwards from its anchor.
inline void SetLeft(QQuickItem* item, float offset) {
    QQmlProperty::write(item, "anchors.leftMargin", offset);
}
inline void SetRight(QQuickItem* item, float offset) {
    QQmlProperty::write(item, "anchors.rightMargin", offset);
}
inline void SetTop(QQuickItem* item, float offset) {
    QQmlProperty::write(item, "anchors.topMargin", offset);
}
inline void SetBottom(QQuickItem* item, float offset) {
    QQmlProperty::write(item, "anchors.bottomMargin", offset);
}

}  // namespace vellmoor
