#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace vellmoor {

// A stretch of text in one style, or one inline sprite.
struct TextRun {
    QString text;
    // Invalid and 0 stand for the label's own colour and size; a negative size is a share of the label's.
    QColor color;
    qreal size = 0;
    bool bold = false;
    int sprite = -1;
};

// Knows <color=name|"name"|#RGB|#RRGGBB|#RRGGBBAA>, <b>, <size=n>, <size=n%> (of the label's size) and
// <sprite=n>; anything else is plain text.
// The named colours come in a bright shade, and in a deep one for text on parchment.
std::vector<TextRun> ParseRichText(const QString& markup, bool deepColors = false);

// The text as it is read, without its tags.
QString PlainText(const QString& markup);

}  // namespace vellmoor
