/*
 * A text arrives directly or through a key that TextSource looks up, and both ways end in Show. A
 * change of text, style or size goes to Invalidate, which drops the layout; Layout builds it again
 * when something next asks for it. For a side without a given size, updatePolish then takes the
 * implicit size from that layout. A reveal only limits how many letters Paint draws, so it needs
 * no new layout.
 */
#include "platform/text/label.h"

#include "platform/async/time.h"
#include "platform/text/text_layout.h"
#include "platform/text/typeface.h"

namespace vellmoor {

Label::Label(QQuickItem* parent) : PaintedView(parent) {
    connect(this, &Label::styleChanged, this, &Label::Invalidate);
}

Label::~Label() = default;

void Label::SetText(const QString& text) {
    // A widget that hands both its `text` and its `key` on to a label may set them in either order.
    if (!text.isEmpty() || isComponentComplete()) key_.clear();
    if (key_.isEmpty()) Show(text);
}

void Label::SetColor(const QColor& color) {
    if (std::exchange(color_, color) != color) Q_EMIT styleChanged();
}

void Label::SetKey(const QString& key) {
    key_ = key;
    // Shows the pattern with its placeholders unfilled; InsertValues fills them afterwards.
    Guarded([this] { ShowKey({}); });
}

void Label::InsertValues(const FormatArgs& values) {
    // Values add up over calls: the first fills {0}, the next {1}.
    values_.insert(values_.end(), values.begin(), values.end());
    ShowKey(values_);
}

void Label::ClearValues() {
    values_.clear();
    ShowKey({});
}

void Label::Refresh() {
    Guarded([this] { ShowKey(values_); });
}

void Label::ShowKey(const FormatArgs& values) {
    if (key_.isEmpty()) return;
    // Subscribes once, and before the check for a lookup, so that a label made too early for one
    // still gets its text at the next change.
    if (!std::exchange(followsLanguage_, true)) TextSource::OnChange.Subscribe(this, &Label::Refresh);
    if (!TextSource::Lookup) return;
    const QString pattern = TextSource::Lookup(key_).replace("\\n", "\n");
    try {
        Show(values.empty() ? pattern : FormatList(pattern, values));
    } catch (const FormatError&) {
        // The unfilled pattern is better than an old text; the error still goes on to the caller
        // or to Guarded.
        Show(pattern);
        throw;
    }
}

void Label::Show(const QString& text) {
    if (text == text_) return;
    text_ = text;
    SkipReveal();
    Invalidate();
    Q_EMIT textChanged();
}

void Label::Reveal(double lettersPerSecond) {
    // The old routine ends first, since both would write shownLetters_.
    reveal_.Stop();
    reveal_ = Start(RevealRoutine(lettersPerSecond));
}

Routine Label::RevealRoutine(double lettersPerSecond) {
    const int count = Layout().LetterCount();
    // Fractions carry over between frames: 45 letters a second at 60 frames adds 0.75 each time,
    // and only a new whole count repaints.
    for (double letters = 0; letters < count; letters += lettersPerSecond * Time::RealDelta()) {
        if (std::exchange(shownLetters_, static_cast<int>(letters)) != static_cast<int>(letters)) Repaint();
        co_await NextFrame();
    }
    shownLetters_.reset();
    Repaint();
}

void Label::SkipReveal() {
    reveal_.Stop();
    if (std::exchange(shownLetters_, std::nullopt)) Repaint();
}

qreal Label::FittedSize() {
    return Layout().FontSize();
}

int Label::LineCount() {
    return Layout().LineCount();
}

bool Label::Overflowed() {
    // The lower of the two sizes counts, so a label that was given small letters on purpose has
    // not overflowed.
    return !text_.isEmpty() && FittedSize() < std::min(TextLayout::kSmallestReadable, fontSize_) - 0.01;
}

// A label with a size of its own is not even laid out until it is painted.
void Label::Invalidate() {
    layout_.reset();
    Repaint();
    if (!widthValid() || !heightValid()) polish();
}

TextLayout& Label::Layout() {
    if (!layout_) {
        const bool isOnParchment = color_.lightnessF() < 0.35F;
        Typeface& face = isTitle_ ? Typeface::Title() : Typeface::Body();
        layout_ = std::make_unique<TextLayout>(ParseRichText(text_, isOnParchment), face, std::max(fontSize_, 1.0),
                                               lineHeight_);
        const QSizeF room{widthValid() ? width() : maxWidth_, heightValid() ? height() : qInf()};
        const bool triesOneLine = wraps_ && oneLineSize_ < fontSize_;
        // With size 20 and oneLineSize 14, one line is tried first; if that fails, the text is
        // fitted again with wrapping.
        if (!triesOneLine || !layout_->Fit(room, false, oneLineSize_)) layout_->Fit(room, wraps_);
    }
    return *layout_;
}

void Label::componentComplete() {
    PaintedView::componentComplete();
    updatePolish();
}

void Label::updatePolish() {
    if (widthValid() && heightValid()) return;
    const QSizeF size = Layout().Size();
    // Setting the implicit size can call geometryChange, which would otherwise throw away the
    // layout that was just measured.
    const QScopedValueRollback takingSize(isTakingSize_, true);
    setImplicitSize(std::ceil(size.width()), std::ceil(size.height()));
}

void Label::geometryChange(const QRectF& geometry, const QRectF& previous) {
    PaintedView::geometryChange(geometry, previous);
    if (geometry.size() != previous.size() && !isTakingSize_) Invalidate();
}

QRectF Label::PaintedArea() {
    if (text_.isEmpty()) return {};
    Layout().Align(size(), Qt::Alignment(alignment_));
    // The floor of 4 also covers an automatic outline, whose setting is negative: at size 20 the
    // margin is 4 + 5 = 9.
    const qreal margin = std::max(outline_, 4.0) + FittedSize() / 4;
    return Layout().Bounds().adjusted(-margin, -margin, margin, margin);
}

void Label::Paint(QPainter& painter) {
    // The automatic outline is 2.8 at size 20, and is held at 2.4 for size 10 and at 4.5 for size
    // 40.
    const qreal outline = outline_ >= 0 ? outline_ : std::clamp(FittedSize() * 0.14, 2.4, 4.5);
    Layout().Paint(painter, color_, outlineColor_, outline, shownLetters_.value_or(std::numeric_limits<int>::max()));
}

void Label::PaintPictures(QPainter& painter) {
    Layout().PaintSprites(painter);
}

REGISTER_QML_TYPES(Label);

}  // namespace vellmoor
