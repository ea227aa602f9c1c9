#pragma once

namespace vellmoor {

// A view that needs some frames before it is fit to be seen. A screen's curtain waits for those it lists.
class ISetupAwaitable {
public:
    virtual ~ISetupAwaitable() = default;
    virtual bool IsSetup() const = 0;
};

}  // namespace vellmoor
