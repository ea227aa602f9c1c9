#pragma once

#include <initializer_list>
#include <utility>

#include "core/constants/purchase_offer_location.h"
#include "platform/system/error.h"

namespace vellmoor {

// The texts that stand for the game's enumerations in analytics events. A value without one is an Error. Each feature
// keeps the mappings of its own enumerations beside them, written with AnalyticsNameIn.
QString GetLocationName(PurchaseOfferLocation location);
QString AnalyticsStringValue(bool value);

// The text of `value` in `names`; an Error that names `argument` for a value that is not listed.
template <class E>
QString AnalyticsNameIn(std::initializer_list<std::pair<E, const char*>> names, E value, const char* argument) {
    for (const auto& [candidate, name] : names) {
        if (candidate == value) return name;
    }
    throw Error(QString("%1 is out of range: %2").arg(argument).arg(static_cast<int>(value)));
}

}  // namespace vellmoor
