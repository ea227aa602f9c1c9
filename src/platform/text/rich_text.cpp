/*
 * Turns markup into runs of uniformly styled text by walking its tags from left to right.
 * ParseRichText cuts the string at what looks like a tag, and Parser keeps the current colour,
 * size and bold depth, stamping them on each run as it is added. Opening and closing tags change
 * that state for the text after them, and a tag the parser rejects goes back into the text.
 */
#include "platform/text/rich_text.h"

namespace vellmoor {
namespace {

constexpr qreal kMaxSize = 200;

QColor ParseColor(const QString& value, bool deep) {
    static const QHash<QString, std::pair<QRgb, QRgb>> shades = {
        {"red", {0xff7b6b, 0xb81f2d}},    {"green", {0x8be07a, 0x1f7d3a}},  {"blue", {0x7cc0ff, 0x1f56b0}},
        {"yellow", {0xffd966, 0x9a6200}}, {"gold", {0xf2c14e, 0x9a6200}},   {"cyan", {0x7fe6f0, 0x0f7385}},
        {"orange", {0xffa94d, 0xb4500c}}, {"purple", {0xc9a6ff, 0x6a3bb0}},
    };
    if (const auto shade = shades.find(value.toLower()); shade != shades.end()) {
        return QColor(deep ? shade->second : shade->first);
    }
    const bool hasAlpha = value.startsWith('#') && value.size() == 9;
    // Qt reads alpha first, so it is moved to the front: "#11223380" becomes "#80112233".
    return QColor::fromString(hasAlpha ? '#' + value.right(2) + value.mid(1, 6) : value);
}

class Parser {
public:
    explicit Parser(bool deepColors) : deepColors_(deepColors) {}

    void AddText(const QString& text) {
        if (!text.isEmpty()) runs.push_back({text, colors_.back(), sizes_.back(), boldDepth_ > 0});
    }

    // False means the value does not suit the tag; the state is then unchanged and the caller
    // keeps the tag as text.
    bool Open(const QString& name, const QString& value) {
        bool isNumber = false;
        const qreal number = value.toDouble(&isNumber);
        bool isShare = false;
        const qreal percent = value.endsWith('%') ? value.chopped(1).toDouble(&isShare) : 0;
        if (name == "b" && value.isEmpty()) {
            ++boldDepth_;
        } else if (name == "size" && isNumber && number > 0 && number <= kMaxSize) {
            sizes_.push_back(number);
        } else if (name == "size" && isShare && percent > 0 && percent <= 100) {
            // A share is stored negative to tell it from a fixed size: "50%" becomes -0.5.
            sizes_.push_back(-percent / 100);
        } else if (const int sprite = value.toInt(&isNumber); name == "sprite" && isNumber && sprite >= 0) {
            runs.push_back({.size = sizes_.back(), .sprite = sprite});
        } else if (const QColor color = ParseColor(value, deepColors_); name == "color" && color.isValid()) {
            colors_.push_back(color);
        } else {
            return false;
        }
        return true;
    }

    // A stray closing tag is swallowed without effect, since the bottom entry of each stack must
    // remain for back(). A closing sprite tag stays in the text.
    bool Close(const QString& name) {
        if (name == "b" && boldDepth_ > 0) --boldDepth_;
        if (name == "size" && sizes_.size() > 1) sizes_.pop_back();
        if (name == "color" && colors_.size() > 1) colors_.pop_back();
        return name != "sprite";
    }

    std::vector<TextRun> runs;

private:
    bool deepColors_;
    std::vector<QColor> colors_{QColor()};
    std::vector<qreal> sizes_{0};
    int boldDepth_ = 0;
};

}  // namespace

std::vector<TextRun> ParseRichText(const QString& markup, bool deepColors) {
    if (!markup.contains('<')) return {{markup}};
    static const QRegularExpression tag(R"re(<(/?)(b|color|size|sprite)(?:="?([^<>"]*)"?)?>)re");
    Parser parser(deepColors);
    qsizetype at = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(markup)) {
        parser.AddText(markup.mid(at, match.capturedStart() - at));
        const QString name = match.captured(2);
        const bool isTag = match.capturedLength(1) > 0 ? parser.Close(name) : parser.Open(name, match.captured(3));
        // A rejected tag is not skipped, so the next AddText picks it up: "a<b=1>c" gives "a" and
        // then "<b=1>c".
        at = isTag ? match.capturedEnd() : match.capturedStart();
    }
    parser.AddText(markup.mid(at));
    return std::move(parser.runs);
}

QString PlainText(const QString& markup) {
    QString text;
    for (const TextRun& run : ParseRichText(markup)) text += run.text;
    return text;
}

}  // namespace vellmoor
