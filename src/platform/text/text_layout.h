#pragma once

#include <QRectF>

#include "platform/text/rich_text.h"

class QPainter;

namespace vellmoor {

inline constexpr char16_t kBreakOpportunity = u'\u200b';

class Typeface;

// Rich text broken into lines, at the largest size at which it fits its room.
class TextLayout {
public:
    static constexpr qreal kSmallestReadable = 14;
    // From one line's baseline to the next, in ems.
    static constexpr qreal kLineHeight = 1.2;

    TextLayout(const std::vector<TextRun>& runs, Typeface& face, qreal fontSize, qreal lineHeight = kLineHeight);

    // Either side of the room may be infinite. Returns whether the text fits at `smallest` or larger; if not, it is
    // laid out at `smallest`, or at the engine's smallest size when none is given.
    bool Fit(QSizeF room, bool wraps, qreal smallest = 0);
    void Align(QSizeF box, Qt::Alignment alignment);

    QSizeF Size() const { return size_; }
    QRectF Bounds() const { return bounds_; }
    qreal FontSize() const { return fontSize_ * shrink_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    int LetterCount() const;

    // Draws the first `letters` letters.
    void Paint(QPainter& painter, QColor color, const QColor& outlineColor, qreal outline, int letters) const;
    // Draws only the sprites within the text, where Paint draws them.
    void PaintSprites(QPainter& painter) const;

private:
    // A word, a part of one in a style of its own, a space, a line break or a sprite.
    struct Piece {
        TextRun run;
        qreal width = 0;
        QPointF origin;

        // A zero-width space lets a long word, such as a path, break where it holds one.
        bool IsSpace() const { return run.text == u' ' || run.text == kBreakOpportunity; }
        bool IsBreak() const { return run.text == u'\n'; }
        int Letters() const { return run.sprite >= 0 ? 1 : static_cast<int>(run.text.size()); }
    };
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        qreal width = 0;
        qreal fontSize = 0;
    };

    void Add(TextRun run, const QString& text);
    // The piece's origin, on a whole row of pixels.
    QPointF OriginOf(const Piece& piece, qreal pixelScale) const;
    void PaintSprite(QPainter& painter, const Piece& piece, QPointF origin) const;
    void BreakLines(qreal width);

    Typeface& face_;
    qreal fontSize_;
    qreal lineHeight_;
    qreal shrink_ = 1;
    std::vector<Piece> pieces_;
    std::vector<Line> lines_;
    QSizeF size_;
    QRectF bounds_;
};

}  // namespace vellmoor
