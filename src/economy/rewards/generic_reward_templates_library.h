#pragma once

#include "economy/credits.h"
#include "platform/assets/asset.h"
#include "platform/assets/picture_ref.h"

namespace vellmoor {

// What each kind of reward looks like.
struct GenericRewardTemplatesLibrary : Asset {
    struct CreditRow {
        Credits Credit = Credits::None;
        PictureRef Image;
        RECORD(CreditRow, Credit, Image)
    };

    std::vector<CreditRow> creditRewards;
    RECORD(GenericRewardTemplatesLibrary, creditRewards)

    static Ref<GenericRewardTemplatesLibrary> Load();

    // The credit's picture. A credit without one is logged as an error.
    std::optional<QString> TryGetCreditTemplate(Credits credit) const;
};

}  // namespace vellmoor
