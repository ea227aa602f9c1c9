#pragma once

#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// Tells a veteran player that gifts are waiting; the chests are opened once it is closed.
class ItemGiveawayPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // The whole giveaway: nothing if there is nothing left to give, else this popup and then each chest.
    static Task<> GiveCompensationItemsIfAnyAndWaitFinish();
    static Task<> OpenAndWaitToClose();

private:
    void AfterClosure() override { isOpen = false; }

    static inline bool isOpen = false;
};

}  // namespace vellmoor
