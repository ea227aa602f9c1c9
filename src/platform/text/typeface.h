#pragma once

#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>

namespace vellmoor {

// Measures and outlines words in one of the game's two fonts. Everything is in ems, so it scales to any size.
class Typeface {
public:
    static Typeface& Title();
    static Typeface& Body();

    qreal CapHeight() const { return capHeight_; }
    qreal Width(const QString& word);
    // The baseline starts at the origin.
    QPainterPath Outline(const QString& word) const;

private:
    Typeface(const QString& family, QFont::Weight weight);
    qreal Trace(const QString& word, QPainterPath* path) const;

    QFont font_;
    QRawFont glyphs_;
    qreal capHeight_;
    // The first of the ten figures that stand as tall as capitals; 0 when the usual ones do.
    quint32 liningZero_;
    QHash<QString, qreal> widths_;
};

}  // namespace vellmoor
