#pragma once

#include "platform/async/event.h"

namespace vellmoor {

struct UserInfo {
    QString Id;
};

// The account that the player is signed in to.
class IAuthenticationService : public Service {
public:
    Event<UserInfo> OnLoginStateChanged;

    virtual bool IsAuthenticated() const = 0;
    virtual UserInfo LoggedUser() const = 0;
};

}  // namespace vellmoor
