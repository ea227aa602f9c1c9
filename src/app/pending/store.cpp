#include "app/pending/stand_ins.h"
#include "store/i_store_screens.h"

namespace vellmoor {

// Nothing opens; a shortage popup is closed as soon as it is asked for.
template <>
Ref<IStoreScreens> StandInFor() {
    struct Idle : IStoreScreens {
        void OpenNotEnoughHc(int, std::function<void(ProductTransactionResult)>, std::function<void()> onClose,
                             PurchaseOfferLocation) override {
            if (onClose) onClose();
        }
        void OpenNotEnoughSc(int, std::function<void(ProductTransactionResult)>, std::function<void()> onClose, bool,
                             PurchaseOfferLocation) override {
            if (onClose) onClose();
        }
        Task<> OpenBlessing(Ref<ProductConfig>, PurchaseOfferLocation) override { return {}; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
