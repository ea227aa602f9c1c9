#pragma once

#include "ui/hud/currency_token_graphics.h"

namespace vellmoor {

// A token that carries a feature's icon. It flies as any currency token does; its own type tells its templates apart
// from those of the currencies.
class FeatureUnlockTokenGraphics : public CurrencyTokenGraphics {
    Q_OBJECT
};

}  // namespace vellmoor
