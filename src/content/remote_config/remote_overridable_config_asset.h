#pragma once

#include "platform/assets/asset.h"

namespace vellmoor {

// A configuration asset some of whose values a remote entry of type T can override.
template <class T>
class RemoteOverridableConfigAsset : public Asset {
protected:
    // Picks this asset's entry from its feature's remote record.
    virtual std::optional<T> TryGetRemoteData() const = 0;

    // Looks only once, whether or not there is an entry.
    const std::optional<T>& TryGetAndCacheRemoteData() const {
        if (!std::exchange(hasTriedToCacheRemoteData_, true)) cachedRemoteData_ = TryGetRemoteData();
        return cachedRemoteData_;
    }

private:
    mutable bool hasTriedToCacheRemoteData_ = false;
    mutable std::optional<T> cachedRemoteData_;
};

}  // namespace vellmoor
