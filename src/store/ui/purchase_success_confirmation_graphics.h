#pragma once

#include <functional>

#include "platform/assets/picture_ref.h"
#include "platform/async/task.h"

namespace vellmoor {

struct ProductConfig;

// Celebrates what was just bought.
class PurchaseSuccessConfirmationGraphics {
public:
    // Completes when the popup has been pushed; `onClose` runs after it has closed. An equipment product shows its
    // assembled item.
    static Task<> Open(QString title, PictureRef picture, std::function<void()> onClose = {},
                       Ref<ProductConfig> product = nullptr);
};

}  // namespace vellmoor
