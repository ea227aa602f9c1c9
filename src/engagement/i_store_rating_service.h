#pragma once

#include "platform/async/task.h"

namespace vellmoor {

struct StartRatingData {
    // A world was unlocked while the campaign screen was shown.
    bool HasUnlockedANewWorld = false;
};

// Asks the player once in a while what they think of the game, sends those who like it to the store's page and those
// who do not to the support mail.
class IStoreRatingService : public Service {
public:
    // Shows the review prompt; true when it went through without an error.
    virtual Task<bool> RequestNativeReview() = 0;
    // Opens the game's page in the store.
    virtual void OpenStorePageForReview() = 0;
    // Opens the player's mail program on a mail to support, with the datasheet; `origin` says where the player came
    // from.
    virtual Task<> OpenSupportEmailTemplate(QString origin) = 0;
    // Opens the rating popup when every condition holds: at most once an app session, only after a world unlock.
    virtual Task<> TryStartRatingProcess(StartRatingData data) = 0;
    // Remembers for good, in the synced save, that the player gave the good answer. Does not wait for the write.
    virtual void SetHasChosenGoodRating() = 0;
};

}  // namespace vellmoor
