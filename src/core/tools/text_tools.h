#pragma once

#include <QColor>
#include <QString>

namespace vellmoor {

// Rich-text tags around a text.
QString WrapColor(const QString& text, const QString& colorName);
QString WrapColor(const QString& text, const QColor& color);
inline QString WrapColor(const QString& text, const char* colorName) {
    return WrapColor(text, QString(colorName));
}
QString WrapBold(const QString& text);
QString WrapSizeInPercentage(const QString& text, int size);

// What marks a line in the log.
inline constexpr QColor kLogYellow(255, 235, 4);

}  // namespace vellmoor
