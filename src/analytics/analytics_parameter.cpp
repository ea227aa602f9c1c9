/*
 * Turns a parameter's value into text; numbers keep at most 15 significant digits.
 */
#include "analytics/analytics_parameter.h"

namespace vellmoor {

QString AnalyticsParameter::ValueText() const {
    if (const auto* text = std::get_if<QString>(&parameterValue)) return *text;
    return QString::number(std::get<double>(parameterValue), 'G', 15);
}

}  // namespace vellmoor
