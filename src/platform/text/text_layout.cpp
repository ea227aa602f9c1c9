/*
 * Lays out styled runs as wrapped lines and paints them. The constructor cuts the runs into pieces
 * and measures them once at full size. Fit then tries smaller sizes, breaking the lines anew for
 * each, and records the result as a single factor, shrink_, that scales the stored widths and
 * sizes. Align turns those lines into a position for each piece on them, so it has to follow Fit,
 * and painting has to follow Align.
 */
#include "platform/text/text_layout.h"

#include <QPainter>

#include "platform/assets/archive.h"
#include "platform/assets/picture.h"
#include "platform/records/json.h"
#include "platform/system/log.h"
#include "platform/text/typeface.h"

namespace vellmoor {
namespace {

// In ems.
constexpr qreal kSpriteSize = 1.25;
constexpr qreal kBoldStroke = 0.035;
constexpr qreal kNarrowestSpace = 0.27;

constexpr qreal kSmallestSize = 5;
constexpr auto kSpriteTable = "ui/icons/sprites";

void PaintSpriteNumber(QPainter& painter, int number, const QRectF& place) {
    static const auto sprites = FromJsonText<std::vector<QString>>(Archives::Bytes(kSpriteTable), {kSpriteTable});
    // Only the upper end is checked, since callers pass a number of 0 or more.
    if (number >= std::ssize(sprites)) return Log::Error("There is no inline sprite " + QString::number(number));
    QRectF target({}, Picture::NaturalSize(sprites[number]).scaled(place.size(), Qt::KeepAspectRatio));
    target.moveCenter(place.center());
    // The target is rounded to whole device pixels and mapped back, so the picture is requested at
    // the very size it covers on screen and is not resampled.
    const QRect pixels = painter.transform().mapRect(target).toRect();
    painter.drawImage(painter.transform().inverted().mapRect(QRectF(pixels)),
                      Picture::Pixels(sprites[number], pixels.size()));
}

}  // namespace

TextLayout::TextLayout(const std::vector<TextRun>& runs, Typeface& face, qreal fontSize, qreal lineHeight)
    : face_(face), fontSize_(fontSize), lineHeight_(lineHeight) {
    for (const TextRun& run : runs) {
        if (run.sprite >= 0) Add(run, {});
        qsizetype start = 0;
        // The loop runs one step past the last character so that the final word is added too. Each
        // separator becomes a piece of its own: "a b" gives "a", " " and "b".
        for (qsizetype at = 0; at <= run.text.size(); ++at) {
            const bool isEnd = at == run.text.size();
            if (!isEnd && run.text[at] != ' ' && run.text[at] != '\n' && run.text[at] != kBreakOpportunity) continue;
            if (at > start) Add(run, run.text.mid(start, at - start));
            if (!isEnd) Add(run, run.text[at]);
            start = at + 1;
        }
    }
}

void TextLayout::Add(TextRun run, const QString& text) {
    run.text = text;
    if (run.size == 0) run.size = fontSize_;
    // Both signs cancel: a share of -0.5 at font size 20 gives 10. From here on the piece's size
    // is positive and absolute.
    if (run.size < 0) run.size *= -fontSize_;
    Piece& piece = pieces_.emplace_back(std::move(run));
    qreal ems = piece.run.sprite >= 0 ? kSpriteSize : piece.IsBreak() ? 0 : face_.Width(text);
    if (piece.IsSpace() && piece.run.text != kBreakOpportunity) ems = std::max(ems, kNarrowestSpace);
    if (piece.run.text == kBreakOpportunity) ems = 0;
    piece.width = ems * piece.run.size;
}

// Works at the full size; the caller widens `width` by as much as the text is shrunk.
void TextLayout::BreakLines(qreal width) {
    lines_.assign(pieces_.empty() ? 0 : 1, {});
    qreal gap = 0;
    for (std::size_t at = 0; at < pieces_.size();) {
        const Piece& piece = pieces_[at];
        if (piece.IsSpace() || piece.IsBreak()) {
            gap = piece.IsBreak() ? 0 : gap + piece.width;
            ++at;
            // The new line exists even if nothing follows, so a trailing line break adds an empty
            // line.
            if (piece.IsBreak()) lines_.push_back({at, at});
            continue;
        }
        Line word{at, at};
        // Pieces with no space between them form one word, so a change of style or a sprite inside
        // a word gives no chance to wrap.
        for (; at < pieces_.size() && !pieces_[at].IsSpace() && !pieces_[at].IsBreak(); word.end = ++at) {
            word.width += pieces_[at].width;
            word.fontSize = std::max(word.fontSize, pieces_[at].run.size);
        }
        Line& line = lines_.back();
        const qreal joined = line.width + std::exchange(gap, 0) + word.width;
        // With a width of 100, a line of 60, a gap of 5 and a word of 40 come to 105, so the word
        // starts a new line. A word wider than the room stays on a line that is still empty, and
        // Fit sees the overflow.
        if (joined > width && line.width > 0) {
            lines_.push_back(word);
        } else {
            line = {line.first, word.end, joined, std::max(line.fontSize, word.fontSize)};
        }
    }

    size_ = {0, 0};
    for (Line& line : lines_) {
        // An empty line has no piece to take its height from, so it gets the label's own size.
        if (line.fontSize == 0) line.fontSize = fontSize_;
        size_ = {std::max(size_.width(), line.width * shrink_), size_.height() + line.fontSize * lineHeight_ * shrink_};
    }
}

bool TextLayout::Fit(QSizeF room, bool wraps, qreal smallest) {
    smallest = std::max(smallest, kSmallestSize);
    // Sizes after the first are whole numbers until `smallest`: 20.5 is followed by 20, then 19. A
    // font size already at or below `smallest` gets a single try.
    for (qreal size = fontSize_;; size = std::max(std::ceil(size) - 1, smallest)) {
        shrink_ = size / fontSize_;
        // Widths are kept at full size, so the room is scaled up instead; the small extra absorbs
        // rounding.
        BreakLines(wraps ? room.width() / shrink_ + 0.01 : qInf());
        // The line spacing beyond the letters' own size may stick out of the room: one line of
        // size 20 at a line height of 1.2 is 24 high but needs only 20.
        const qreal inkHeight = size_.height() - size * (lineHeight_ - 1);
        if (size_.width() <= room.width() + 0.1 && inkHeight <= room.height()) return true;
        if (size <= smallest) return false;
    }
}

void TextLayout::Align(QSizeF box, Qt::Alignment alignment) {
    // Without a left or right flag the text is centred, and likewise for top and bottom. If it is
    // larger than the box, the slack is negative and centred text sticks out equally on both
    // sides.
    const qreal across = alignment & Qt::AlignLeft ? 0 : alignment & Qt::AlignRight ? 1 : 0.5;
    const qreal down = alignment & Qt::AlignTop ? 0 : alignment & Qt::AlignBottom ? 1 : 0.5;
    const QSizeF slack = box - size_;
    bounds_ = {QPointF(slack.width() * across, slack.height() * down), size_};

    qreal top = bounds_.top();
    for (const Line& line : lines_) {
        const qreal size = line.fontSize * shrink_;
        // This baseline centres the capitals in the line: at size 20, line height 1.2 and cap
        // height 0.7 it lies 19 below the top, leaving 5 above and below. Pieces of different
        // sizes on a line share it.
        QPointF origin((box.width() - line.width * shrink_) * across,
                       top + size * (lineHeight_ + face_.CapHeight()) / 2);
        for (std::size_t at = line.first; at < line.end; ++at) {
            pieces_[at].origin = origin;
            origin.rx() += pieces_[at].width * shrink_;
        }
        top += size * lineHeight_;
    }
}

int TextLayout::LetterCount() const {
    // Spaces and line breaks count as letters and a sprite counts as one, the same tally that
    // Paint runs down.
    return std::transform_reduce(pieces_.begin(), pieces_.end(), 0, std::plus(), std::mem_fn(&Piece::Letters));
}

QPointF TextLayout::OriginOf(const Piece& piece, qreal pixelScale) const {
    return {piece.origin.x(), std::round(piece.origin.y() * pixelScale) / pixelScale};
}

void TextLayout::PaintSprite(QPainter& painter, const Piece& piece, QPointF origin) const {
    const qreal size = piece.run.size * shrink_;
    const qreal side = size * kSpriteSize;
    // Centres the sprite on the middle of the capitals rather than on the baseline.
    const qreal top = origin.y() - (size * face_.CapHeight() + side) / 2;
    PaintSpriteNumber(painter, piece.run.sprite, {origin.x(), top, side, side});
}

void TextLayout::PaintSprites(QPainter& painter) const {
    const qreal pixelScale = painter.transform().m22();
    for (const Piece& piece : pieces_) {
        if (piece.run.sprite >= 0) PaintSprite(painter, piece, OriginOf(piece, pixelScale));
    }
}

void TextLayout::Paint(QPainter& painter, QColor color, const QColor& outlineColor, qreal outline, int letters) const {
    const auto pen = [](const QColor& ink, qreal width) {
        return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    const qreal pixelScale = painter.transform().m22();
    std::vector<std::pair<const TextRun*, QPainterPath>> words;
    for (const Piece& piece : pieces_) {
        // `shown` is what was left before this piece. With 4 letters of "ab cd", "ab" sees 4, the
        // space 2 and "cd" 1, so only "c" of the last word is drawn.
        const int shown = std::exchange(letters, letters - piece.Letters());
        if (shown <= 0) break;
        if (piece.IsSpace() || piece.IsBreak()) continue;
        const qreal size = piece.run.size * shrink_;
        const QPointF origin = OriginOf(piece, pixelScale);
        if (piece.run.sprite >= 0) {
            // Sprites are drawn at once, so they lie beneath the outlines and letters that follow
            // the loop.
            PaintSprite(painter, piece, origin);
        } else {
            const QTransform place(size, 0, 0, size, origin.x(), origin.y());
            words.emplace_back(&piece.run, place.map(face_.Outline(piece.run.text.left(shown))));
        }
    }

    // All outlines lie under all letters.
    for (const auto& [run, path] : words) {
        // A stroke is centred on the path and the fill covers its inner half, hence twice the
        // width.
        if (outline > 0) painter.strokePath(path, pen(outlineColor, 2 * outline));
    }
    for (const auto& [run, path] : words) {
        const QColor fill = run->color.isValid() ? run->color : color;
        // Bold is a stroke in the fill colour around the same letters, so it does not change the
        // width used for line breaking.
        if (run->bold) painter.strokePath(path, pen(fill, run->size * shrink_ * kBoldStroke));
        painter.fillPath(path, fill);
    }
}

}  // namespace vellmoor
