#pragma once

#include "platform/scene/view.h"

namespace vellmoor {

// The buttons of a screen that lead to offer bundles.
class OfferBundleAccessesController : public View {
    Q_OBJECT

public:
    Task<> ProcessAllAccessesAndTryRestore();
};

}  // namespace vellmoor
