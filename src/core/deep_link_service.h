#pragma once

#include "platform/async/event.h"

namespace vellmoor {

// Holds the link with which the game was last opened; empty when there is none.
class IDeepLinkService : public Service {
public:
    virtual QString Link() const = 0;

    Event<const QString&> OnDeepLinkUpdated;
};

class DeepLinkService : public IDeepLinkService {
public:
    explicit DeepLinkService(QString launchUrl = {}) : link_(std::move(launchUrl)) {}

    QString Link() const override { return link_; }
    void UpdateLink(const QString& url) { link_ = url; }

    // For a link that the system hands to the running game.
    void OnDeepLinkActivated(const QString& url) {
        UpdateLink(url);
        OnDeepLinkUpdated(link_);
    }

private:
    QString link_;
};

}  // namespace vellmoor
