/*
 * FormatList walks a pattern, and for each placeholder asks the matching FormatArg for its text,
 * which it then pads. Numbers become a Decimal, a string of digits with a point position, and all
 * rounding and grouping is done on those characters in Fixed. Dates and durations go through
 * Render, which handles quoting and passes each run of a letter to a callback. Malformed patterns
 * raise FormatError.
 */
#include "platform/text/format.h"

namespace vellmoor {
namespace {

constexpr int kWholeDigits = 19;

// A number as decimal digits, so that it rounds as it reads: 0.15 to one place is 0.2.
struct Decimal {
    bool isNegative;
    QString digits;
    // How many of the digits stand before the point; may lie outside them.
    qsizetype point;

    static Decimal Of(qint64 value) {
        // The sign is taken off the text, not the number, since the lowest qint64 has no positive
        // counterpart.
        const QString digits = QString::number(value).remove('-');
        return {value < 0, digits, digits.size()};
    }

    static Decimal Of(double value, int significant) {
        // One digit stands before the point in this notation, hence one place fewer than the
        // significant digits. 1234.5 with 15 digits gives "1.23450000000000e+03": the digits start
        // with 12345 and the point is 3 + 1 = 4.
        QStringList parts = QString::number(std::abs(value), 'e', significant - 1).split('e');
        return {value < 0, parts[0].remove('.'), parts[1].toInt() + 1};
    }

    QString Fixed(qsizetype minWhole, qsizetype minPlaces, qsizetype places, bool grouped = false) const {
        // One zero more than needed goes in front, to take a carry. For 9.96 to one place, "0996"
        // is cut to "099", rounds up to "100" and reads as 10.0. A negative point adds the zeros
        // that follow the decimal point, as in 0.05.
        QString all = QString(std::max<qsizetype>(-point, 0) + 1, '0') + digits;
        const qsizetype wholeCount = std::max<qsizetype>(point, 0) + 1;
        qsizetype kept = wholeCount + places;
        // Makes sure that the digit after the last one kept exists, as it decides the rounding.
        all = all.leftJustified(kept + 1, '0');
        const bool roundsUp = all[kept] >= '5';
        all.truncate(kept);
        if (roundsUp) {
            while (all[--kept] == '9') all[kept] = '0';
            all[kept] = QChar(all[kept].unicode() + 1);
        }

        QString whole = all.left(wholeCount);
        QString fraction = all.mid(wholeCount);
        while (whole.startsWith('0')) whole.remove(0, 1);
        whole = whole.rightJustified(minWhole, '0');
        // Works from the right, so an inserted comma does not shift the places still to come:
        // 1234567 becomes 1234,567 and then 1,234,567.
        for (qsizetype at = whole.size() - 3; grouped && at > 0; at -= 3) whole.insert(at, ',');
        while (fraction.size() > minPlaces && fraction.endsWith('0')) fraction.chop(1);
        // A number that rounds to nothing loses its sign: -0.04 to one place is "0.0".
        const bool showsSign = isNegative && all.count('0') < all.size();
        return (showsSign ? "-" : "") + whole + (fraction.isEmpty() ? "" : '.' + fraction);
    }

    QString General(int significant) const {
        // Plain notation holds from 0.0001 up to as many whole digits as are significant; 0.00001
        // becomes "1E-05". The four extra places leave room for the zeros after the point, so that
        // no significant digit is rounded off.
        if (point <= significant && point > -4) return Fixed(1, 0, significant + 4);
        return Decimal{isNegative, digits, 1}.Fixed(1, 0, significant) +
               QString::asprintf("E%+03d", static_cast<int>(point - 1));
    }
};

// A letter and an optional precision, such as "N0".
struct Standard {
    char letter = 0;
    std::optional<int> precision;

    // The letter stays 0 when the specifier has another form, which marks it as a digit picture:
    // "n0" gives N with precision 0, while "0.0" gives no letter.
    explicit Standard(const QString& specifier) {
        static const QRegularExpression form("^[A-Za-z]\\d{0,2}$");
        if (specifier.isEmpty()) {
            letter = 'G';
        } else if (specifier.contains(form)) {
            letter = specifier[0].toUpper().toLatin1();
            if (specifier.size() > 1) precision = specifier.mid(1).toInt();
        }
    }
};

// Digit pictures such as "00", "0.##" and "#,0", with any text around them.
QString FormatPicture(Decimal number, const QString& picture) {
    // The lookahead makes the match start at a digit sign, or at a point right before one, so that
    // commas and full stops in the text ahead of it are passed over.
    static const QRegularExpression digits("(?=\\.?[0#])([0#,]*)(?:\\.([0#]*))?");
    const QRegularExpressionMatch match = digits.match(picture);
    if (!match.hasMatch()) return picture;
    const QString whole = match.captured(1);
    const QString fraction = match.captured(2);
    // Moving the point two places multiplies by 100 without any arithmetic on the value: 0.25 with
    // "0%" is "25%".
    if (picture.contains('%')) number.point += 2;
    // Each 0 is a digit that must appear and each # one that may: 1.5 is "1.5" with "0.##" and
    // "1.50" with "0.00".
    const QString text = number.Fixed(whole.count('0'), fraction.count('0'), fraction.size(), whole.contains(','));
    return QString(picture).replace(match.capturedStart(), match.capturedLength(), text);
}

QString FormatNumber(Decimal number, int significant, const QString& specifier) {
    const Standard standard(specifier);
    const int places = standard.precision.value_or(2);
    if (!standard.letter) return FormatPicture(number, specifier);
    if (standard.letter == 'G') return number.General(significant);
    if (standard.letter == 'F' || standard.letter == 'N')
        return number.Fixed(1, places, places, standard.letter == 'N');
    if (standard.letter != 'P') throw FormatError("Unknown number format \"" + specifier + '"');
    number.point += 2;
    return number.Fixed(1, places, places, true) + " %";
}

QString FormatWhole(qint64 value, std::size_t bytes, const QString& specifier) {
    if (specifier.isEmpty()) return QString::number(value);
    const Standard standard(specifier);
    const int width = std::max(standard.precision.value_or(1), 1);
    if (standard.letter == 'D') return Decimal::Of(value).Fixed(width, 0, 0);
    if (standard.letter != 'X') return FormatNumber(Decimal::Of(value), kWholeDigits, specifier);
    // Cuts the sign extension back to the width of the argument's own type: -1 from a 32-bit int
    // has eight hex digits, not sixteen. For 8 bytes the shift is 0 and the mask keeps everything.
    const quint64 bits = static_cast<quint64>(value) & (~0ULL >> (64 - 8 * bytes));
    const QString hex = QString::number(bits, 16).rightJustified(width, '0');
    return specifier[0].isUpper() ? hex.toUpper() : hex;
}

QString Padded(qint64 value, int width) {
    return QString::number(value).rightJustified(width, '0');
}

// Copies quoted and escaped text, and asks `element` for each run of one letter.
QString Render(const QString& pattern, const std::function<QString(QChar, int)>& element) {
    QString text;
    for (qsizetype at = 0; at < pattern.size();) {
        const QChar letter = pattern[at++];
        if (letter == '\'' || letter == '"') {
            // Only the same kind of quote closes the text, so the other kind can stand inside it.
            const qsizetype end = pattern.indexOf(letter, at);
            if (end < 0) throw FormatError("Unclosed quote in \"" + pattern + '"');
            text += pattern.mid(at, end - at);
            at = end + 1;
        } else if (letter == '\\' || letter == '%') {
            if (at == pattern.size()) throw FormatError("\"" + pattern + "\" ends too soon");
            // A percent sign makes the next letter an element of its own, even when more of the
            // same letter follow; a backslash copies the next character as it is.
            text += letter == '%' ? element(pattern[at], 1) : pattern[at];
            ++at;
        } else {
            int count = 1;
            for (; at < pattern.size() && pattern[at] == letter; ++at) ++count;
            text += element(letter, count);
        }
    }
    return text;
}

}  // namespace

QString FormatArg::ToString(const QString& specifier) const {
    if (const auto* text = std::get_if<QString>(&value_)) return *text;
    if (const auto* whole = std::get_if<Whole>(&value_)) return FormatWhole(whole->value, whole->bytes, specifier);
    if (const auto* real = std::get_if<Real>(&value_)) {
        // These have no digits for Decimal to take apart, so they are answered before any
        // specifier is looked at.
        if (std::isnan(real->value)) return "NaN";
        if (std::isinf(real->value)) return real->value < 0 ? "-Infinity" : "Infinity";
        return FormatNumber(Decimal::Of(real->value, real->digits), real->digits, specifier);
    }
    if (const auto* time = std::get_if<QDateTime>(&value_)) {
        return FormatDate(*time, specifier.isEmpty() ? "MM/dd/yyyy HH:mm:ss" : specifier);
    }
    const qint64 seconds = std::get<std::chrono::seconds>(value_).count();
    if (!specifier.isEmpty()) return FormatDuration(seconds, specifier);
    const QString days = std::abs(seconds) >= 86400 ? "d'.'" : "";
    // FormatDuration works on the absolute value, so the sign is added here. 90061 seconds reads
    // "1.01:01:01".
    return (seconds < 0 ? "-" : "") + FormatDuration(seconds, days + "hh':'mm':'ss");
}

QString FormatList(const QString& pattern, const FormatArgs& args) {
    // \G ties the match to the brace being looked at; without it, a stray brace would be skipped
    // in favour of a later placeholder.
    static const QRegularExpression placeholder(R"(\G\{(\d{1,6}) *(?:, *(-?\d{1,4}) *)?(?::([^{}]*))?\})");
    QString text;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar letter = pattern[at];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
            text += pattern[at++];
        } else {
            const QRegularExpressionMatch match = placeholder.match(pattern, at);
            if (!match.hasMatch()) throw FormatError("Stray brace in \"" + pattern + '"');
            const std::size_t index = match.capturedView(1).toUInt();
            if (index >= args.size()) throw FormatError("Too few arguments for \"" + pattern + '"');
            const QString value = args[index].ToString(match.captured(3));
            // A missing width reads as 0, which pads nothing. A negative one puts the spaces on
            // the right, and a value longer than the width stays whole.
            const int width = match.capturedView(2).toInt();
            text += width < 0 ? value.leftJustified(-width) : value.rightJustified(width);
            // One short of the end, since the loop steps forward itself.
            at = match.capturedEnd() - 1;
        }
    }
    return text;
}

QString FormatDate(const QDateTime& time, const QString& pattern) {
    return Render(pattern, [&](QChar letter, int count) {
        const QString run(count, letter);
        // Hours 0 and 12 both give 12, and 13 gives 1. Qt would count to 23 here, because it gets
        // each run alone and sees no AM or PM beside it.
        if (letter == 'h') return Padded((time.time().hour() + 11) % 12 + 1, count);
        // Cut or filled from the left: 45 ms is "04" for "ff" and "0450" for "ffff".
        if (letter == 'f') return Padded(time.time().msec(), 3).leftJustified(count, '0', true);
        if (letter == 't') return QString(time.time().hour() < 12 ? "AM" : "PM").left(count);
        return QStringView(u"yMdHms").contains(letter) ? QLocale::c().toString(time, run) : run;
    });
}

QString FormatDuration(qint64 seconds, const QString& pattern) {
    const qint64 total = std::abs(seconds);
    return Render(pattern, [&](QChar letter, int count) {
        if (letter == 'd' && count <= 8) return Padded(total / 86400, count);
        if (letter == 'h' && count <= 2) return Padded(total / 3600 % 24, count);
        if (letter == 'm' && count <= 2) return Padded(total / 60 % 60, count);
        if (letter == 's' && count <= 2) return Padded(total % 60, count);
        // Durations are whole seconds, so f writes zeros and F, which shows no trailing zeros,
        // writes nothing.
        if (letter.toLower() == 'f' && count <= 7) return QString(letter == 'f' ? count : 0, '0');
        throw FormatError("Bad duration pattern \"" + pattern + '"');
    });
}

}  // namespace vellmoor
