#pragma once

#include <QString>
#include <variant>
#include <vector>

namespace vellmoor {

// A named text or number. Truth values count as 1 and 0, and a null text is sent as "null".
struct AnalyticsParameter {
    AnalyticsParameter(QString key, const QString& text)
        : parameterKey(std::move(key)), parameterValue(text.isNull() ? QString("null") : text) {}
    template <class Number>
        requires std::is_arithmetic_v<Number>
    AnalyticsParameter(QString key, Number number)
        : parameterKey(std::move(key)), parameterValue(static_cast<double>(number)) {}

    QString ValueText() const;
    QString ToString() const { return parameterKey + '=' + ValueText(); }

    QString parameterKey;
    std::variant<QString, double> parameterValue;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

}  // namespace vellmoor
