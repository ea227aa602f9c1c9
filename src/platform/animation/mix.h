#pragma once

#include <QColor>
#include <QPointF>
#include <QVariant>
#include <algorithm>
#include <cmath>

// The value `share` of the way from one to another. Easing may take the share beyond 0 and 1.
namespace vellmoor {

inline double Mix(double from, double to, double share) {
    return std::lerp(from, to, share);
}

inline QPointF Mix(QPointF from, QPointF to, double share) {
    return {Mix(from.x(), to.x(), share), Mix(from.y(), to.y(), share)};
}

inline QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [&](float (QColor::*read)() const) {
        return static_cast<float>(std::clamp(Mix((from.*read)(), (to.*read)(), share), 0.0, 1.0));
    };
    return QColor::fromRgbF(channel(&QColor::redF), channel(&QColor::greenF), channel(&QColor::blueF),
                            channel(&QColor::alphaF));
}

// Values of other kinds than numbers and colours switch at the end.
inline QVariant Mix(const QVariant& from, const QVariant& to, double share) {
    switch (from.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
            return Mix(from.toDouble(), to.toDouble(), share);
        case QMetaType::QColor:
            return Mix(from.value<QColor>(), to.value<QColor>(), share);
        default:
            return share < 1 ? from : to;
    }
}

}  // namespace vellmoor
