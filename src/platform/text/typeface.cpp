/*
 * Measures and outlines words through one routine, Trace, so that widths and shapes agree. Trace
 * works at a fixed pixel size, and Width and Outline divide its results down to ems. Figures may
 * be drawn from a separate set of glyphs found by name in the font, while other characters take
 * Qt's normal text path. Width remembers its results; Outline traces anew on each call.
 */
#include "platform/text/typeface.h"

#include <QFontMetricsF>

namespace vellmoor {
namespace {

constexpr int kEm = 256;
constexpr qsizetype kMaxRememberedWords = 8000;

// Looks a glyph up in the font's table of names, since Qt 6.4 cannot switch font features on.
quint32 GlyphNamed(const QRawFont& font, const QByteArray& name) {
    constexpr int kHeaderBytes = 32;
    constexpr int kStandardNames = 258;
    const QByteArray table = font.fontTable("post");
    QDataStream stream(table);
    stream.skipRawData(kHeaderBytes);
    quint16 count = 0;
    stream >> count;
    QList<quint16> nameOfGlyph(count);
    for (quint16& index : nameOfGlyph) stream >> index;

    qsizetype at = stream.device()->pos();
    // The names follow as length-prefixed strings, numbered from 258 because lower numbers mean
    // the standard names. A glyph refers to its name by that number, so the glyph is the position
    // at which the number stands. A missing name gives 0.
    for (quint16 index = kStandardNames; at < table.size(); ++index) {
        const quint8 length = table[at];
        if (table.mid(at + 1, length) == name) return std::max<qsizetype>(nameOfGlyph.indexOf(index), 0);
        at += length + 1;
    }
    return 0;
}

// Only ASCII figures count, since a figure's value is used as an offset from the zero glyph.
bool IsFigure(QChar letter) {
    return letter >= '0' && letter <= '9';
}

}  // namespace

// Never deleted: fonts cannot be released once the application has gone.
Typeface& Typeface::Title() {
    static auto* face = new Typeface("Vollkorn", QFont::Black);
    return *face;
}

Typeface& Typeface::Body() {
    static auto* face = new Typeface("Cabin", QFont::Bold);
    return *face;
}

Typeface::Typeface(const QString& family, QFont::Weight weight) : font_(family, -1, weight) {
    font_.setPixelSize(kEm);
    // Hinting would fit the shapes to this one pixel size, and they would no longer scale evenly
    // to others.
    font_.setHintingPreference(QFont::PreferNoHinting);
    glyphs_ = QRawFont::fromFont(font_);
    capHeight_ = glyphs_.capHeight() / kEm;
    liningZero_ = GlyphNamed(glyphs_, "zero.lf");
}

qreal Typeface::Width(const QString& word) {
    if (const auto known = widths_.constFind(word); known != widths_.cend()) return *known;
    // The whole store is dropped once it has grown past the limit; words are simply measured
    // again.
    if (widths_.size() > kMaxRememberedWords) widths_.clear();
    return widths_[word] = Trace(word, nullptr) / kEm;
}

QPainterPath Typeface::Outline(const QString& word) const {
    QPainterPath path;
    // Keeps overlapping contours filled, where the default odd-even rule would cut holes in them.
    path.setFillRule(Qt::WindingFill);
    Trace(word, &path);
    return QTransform::fromScale(1.0 / kEm, 1.0 / kEm).map(path);
}

// Old-style figures are replaced: on a price, "10" must not read as "1o".
qreal Typeface::Trace(const QString& word, QPainterPath* path) const {
    qreal x = 0;
    for (auto at = word.begin(); at != word.end();) {
        if (liningZero_ != 0 && IsFigure(*at)) {
            // Relies on the ten figures having consecutive glyph numbers, starting with zero.
            const quint32 glyph = liningZero_ + (at++)->digitValue();
            if (path) path->addPath(glyphs_.pathForGlyph(glyph).translated(x, 0));
            x += glyphs_.advancesForGlyphIndexes({glyph}).first().x();
            continue;
        }
        const auto end = liningZero_ != 0 ? std::find_if(at, word.end(), IsFigure) : word.end();
        const QString letters(at, end - at);
        if (path) path->addText(x, 0, font_, letters);
        x += QFontMetricsF(font_).horizontalAdvance(letters);
        at = end;
    }
    return x;
}

}  // namespace vellmoor
