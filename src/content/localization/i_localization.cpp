#include "content/localization/i_localization.h"

#include "core/game_services.h"

namespace vellmoor {

QString Localize(const QString& key) {
    return Get<ILocalization>()->Get(key);
}

}  // namespace vellmoor
