#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// The web survey that remote configuration can offer: each version is offered, after a run started while it was
// live, until the player has been to its page once.
class ISurveyService : public Service {
public:
    // Whether the survey button shows.
    virtual Task<bool> ShouldShowSurvey() = 0;
    // A new run has started; nobody needs to wait for it.
    virtual Task<> SetHasStartedARun() = 0;
    // The survey page has closed, whatever the player did there: this version counts as answered.
    virtual Task<> SurveyAnsweredProcedure() = 0;
    // The page address with the game's version and the account filled in, anew on each call.
    virtual QString GetFormattedSurveyUrl() = 0;
};

}  // namespace vellmoor
