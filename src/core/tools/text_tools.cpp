/*
 * Wraps a text in rich-text tags for colour, boldness or percentage size; the text itself goes in
 * unchanged, so calls can be nested.
 */
#include "core/tools/text_tools.h"

namespace vellmoor {

QString WrapColor(const QString& text, const QString& colorName) {
    return "<color=" + colorName + ">" + text + "</color>";
}

QString WrapColor(const QString& text, const QColor& color) {
    // Channels are cut off, not rounded: a half is 7F.
    constexpr int kStep = 0xFFFF / 0xFF;
    // Each 16-bit channel divided by 257 gives 0 to 255, so (255, 235, 4) becomes #FFEB04; alpha
    // is dropped.
    const QRgba64 rgb = color.rgba64();
    return WrapColor(text,
                     QString::asprintf("#%02X%02X%02X", rgb.red() / kStep, rgb.green() / kStep, rgb.blue() / kStep));
}

QString WrapBold(const QString& text) {
    return "<b>" + text + "</b>";
}

QString WrapSizeInPercentage(const QString& text, int size) {
    return "<size=" + QString::number(size) + "%>" + text + "</size>";
}

}  // namespace vellmoor
