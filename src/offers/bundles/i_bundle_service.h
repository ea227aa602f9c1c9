#pragma once

#include "offers/bundles/i_bundle.h"

namespace vellmoor {

// Hands out the game's offer bundles, built once at start-up.
class IBundleService : public Service {
public:
    // Null, with an error in the log, for an id that is no bundle's.
    virtual Ref<IBundle> GetBundleById(const QString& productId) const = 0;
};

}  // namespace vellmoor
