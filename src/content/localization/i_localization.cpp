/*
 * Asks the ILocalization service anew on each call. Amounts are grouped with commas first, which
 * then become the language's separator.
 */
#include "content/localization/i_localization.h"

#include "core/game_services.h"

namespace vellmoor {

QString Localize(const QString& key) {
    return Get<ILocalization>()->Get(key);
}

QString LocalizeAmount(const FormatArg& amount) {
    return amount.ToString("N0").replace(',', Localize("ui.thousandsSeparator"));
}

}  // namespace vellmoor
