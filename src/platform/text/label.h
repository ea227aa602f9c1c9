#pragma once

#include <QColor>

#include "platform/scene/painted_view.h"
#include "platform/text/format.h"
#include "platform/text/text_layout.h"

namespace vellmoor {

// How labels reach the localized texts, which live above the engine.
struct TextSource {
    static inline std::function<QString(const QString& key)> Lookup;
    static inline Event<> OnChange;
};

// Outlined rich text. A side that is given no size follows the text; within a given size the text wraps and shrinks.
class Label : public PaintedView {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString key READ Key WRITE SetKey NOTIFY textChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY styleChanged)
    Q_PROPERTY(qreal size MEMBER fontSize_ NOTIFY styleChanged)
    Q_PROPERTY(bool title MEMBER isTitle_ NOTIFY styleChanged)
    // The outline's thickness; when negative, it follows the size of the letters.
    Q_PROPERTY(qreal outline MEMBER outline_ NOTIFY styleChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor_ NOTIFY styleChanged)
    Q_PROPERTY(int align MEMBER alignment_ NOTIFY styleChanged)
    Q_PROPERTY(bool wrap MEMBER wraps_ NOTIFY styleChanged)
    // Down to this size the text shrinks to stay on one line before it wraps; by default it wraps at its full size.
    Q_PROPERTY(qreal oneLineSize MEMBER oneLineSize_ NOTIFY styleChanged)
    // From one line's baseline to the next, in ems: tighter for a text that must fit many short lines in little room.
    Q_PROPERTY(qreal lineHeight MEMBER lineHeight_ NOTIFY styleChanged)
    // For a label whose width follows its text.
    Q_PROPERTY(qreal maxWidth MEMBER maxWidth_ NOTIFY styleChanged)

public:
    explicit Label(QQuickItem* parent = nullptr);
    ~Label() override;

    const QString& Text() const { return text_; }
    // Replaces the key, if there was one.
    void SetText(const QString& text);
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

    // Shows the key's text from now on, in whatever language is chosen. An empty key leaves the text as it is.
    const QString& Key() const { return key_; }
    void SetKey(const QString& key);
    template <class... Args>
    void SetKey(const QString& key, const Args&... args) {
        key_ = key;
        values_ = {FormatArg(args)...};
        Refresh();
    }
    // Values for the placeholders of the key's text. Throws FormatError if there are still too few.
    void InsertValue(const FormatArg& value) { InsertValues({value}); }
    void InsertValues(const FormatArgs& values);
    void ClearValues();

    // Shows the text letter by letter, on real time. Another text is shown whole.
    void Reveal(double lettersPerSecond = 45);
    void SkipReveal();
    bool IsRevealed() const { return !shownLetters_; }

    qreal FittedSize();
    int LineCount();
    // Whether the text had to shrink below the readable size.
    bool Overflowed();

Q_SIGNALS:
    void textChanged();
    void styleChanged();

protected:
    QRectF PaintedArea() override;
    void Paint(QPainter& painter) override;
    // Its inline sprites: the letters draw no picture.
    void PaintPictures(QPainter& painter) override;
    void componentComplete() override;
    void updatePolish() override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;

private:
    void Show(const QString& text);
    void ShowKey(const FormatArgs& values);
    void Refresh();
    void Invalidate();
    TextLayout& Layout();
    Routine RevealRoutine(double lettersPerSecond);

    QString text_;
    QString key_;
    FormatArgs values_;
    bool followsLanguage_ = false;

    QColor color_{0xfff4dc};
    QColor outlineColor_{0x1d1426};
    qreal fontSize_ = 20;
    qreal outline_ = -1;
    qreal maxWidth_ = qInf();
    qreal oneLineSize_ = qInf();
    qreal lineHeight_ = TextLayout::kLineHeight;
    int alignment_ = Qt::AlignCenter;
    bool isTitle_ = false;
    bool wraps_ = true;

    std::unique_ptr<TextLayout> layout_;
    bool isTakingSize_ = false;
    std::optional<int> shownLetters_;
    RoutineHandle reveal_;
};

}  // namespace vellmoor
