#pragma once

#include "platform/assets/picture_ref.h"
#include "platform/async/lifetime.h"
#include "store/store_types.h"

namespace vellmoor {

struct ProductConfig;

// What a product's confirmation or information popup shows: filled by the cards' modules and the shortage popups.
struct ProductConfirmPopupInfo {
    QString PopupTitle;
    QString ProductDescription;
    // May be empty.
    QString Details;
    // The call to action: the price, or a localized text.
    QString Cta;
    PictureRef Icon;
    // None in a shortage popup.
    ProductTransactionType TransactionType = ProductTransactionType::None;
    Ref<vellmoor::ProductConfig> ProductConfig;
    // What the product holds, a line each; filled from ProductConfig before the popup opens when left empty.
    QString Contents;
};

}  // namespace vellmoor
