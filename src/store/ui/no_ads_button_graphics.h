#pragma once

#include "ui/hud/toggleables.h"

namespace vellmoor {

struct ProductConfig;

// The campaign screen's button that advertises the full blessing: shown while the player owns neither it, nor the
// no-ads purchase, nor all three trinkets. It tells of the product and leads to the store's trinkets.
class NoAdsButtonGraphics : public ToggleableButtonGraphics {
    Q_OBJECT

public:
    // "archive/name" of the advertised product.
    VIEW_VALUE(QString, fullBlessingProduct, "store/products/FullBlessing")
    VIEW_VALUE(QString, fullBlessingCtaLocale, "store.no_ads_cta")

protected:
    Task<bool> ShouldShowButton() override;
    Task<> OnButtonPressed() override;

private:
    Ref<ProductConfig> Product() const;
};

}  // namespace vellmoor
