#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>
#include <variant>
#include <vector>

#include "platform/records/enum_names.h"
#include "platform/system/error.h"

// Composite formats: "{0}", "{1,-3}", "{0:00}", "{0:0.0}", "{0:D2}", "{0:X2}", "{0:N0}", "{0:F1}", "{0:P0}" and "{{".
// Numbers are written the same in every language, and halves round away from zero.
namespace vellmoor {

class FormatError : public Error {
    using Error::Error;
};

// A value for a placeholder. A float has 7 significant digits and a double 15; a bool is "True" or "False".
class FormatArg {
public:
    FormatArg(QString text) : value_(std::move(text)) {}
    FormatArg(const char* text) : value_(QString(text)) {}
    FormatArg(QChar letter) : value_(QString(letter)) {}
    FormatArg(std::same_as<bool> auto flag) : value_(QString(flag ? "True" : "False")) {}
    FormatArg(float number) : value_(Real{number, 7}) {}
    FormatArg(double number) : value_(Real{number, 15}) {}
    FormatArg(QDateTime time) : value_(std::move(time)) {}
    FormatArg(std::chrono::seconds duration) : value_(duration) {}
    template <NamedEnum E>
    FormatArg(E value) : value_(EnumName(value)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T number) : value_(Whole{static_cast<qint64>(number), sizeof(T)}) {}

    QString ToString(const QString& specifier = {}) const;

private:
    struct Whole {
        qint64 value;
        std::size_t bytes;
    };
    struct Real {
        double value;
        int digits;
    };

    std::variant<QString, Whole, Real, QDateTime, std::chrono::seconds> value_;
};

using FormatArgs = std::vector<FormatArg>;

// Throws FormatError for a stray brace, a placeholder without an argument or an unknown specifier.
QString FormatList(const QString& pattern, const FormatArgs& args);

template <class... Args>
QString Format(const QString& pattern, const Args&... args) {
    return FormatList(pattern, {FormatArg(args)...});
}

inline QString ToText(const FormatArg& value, const QString& specifier = {}) {
    return value.ToString(specifier);
}

// "yyyy-MM-ddTHH:mm:ssZ", "dd/MM/yyyy H:mm:ss". Quoted text, and a letter that is no element, stands for itself.
QString FormatDate(const QDateTime& time, const QString& pattern);

// "h'h 'm'm 's's'", "mm\\:ss". Hours leave out whole days. Anything but an element must be quoted or escaped.
QString FormatDuration(qint64 seconds, const QString& pattern);

}  // namespace vellmoor
