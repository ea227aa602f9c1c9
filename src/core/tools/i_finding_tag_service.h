#pragma once

#include "platform/async/event.h"

class QQuickItem;

namespace vellmoor {

// Finds items on the screen by an authored tag, such as the wallet that a reward flies to. A tag is its name.
class IFindingTagService : public Service {
public:
    virtual std::vector<QQuickItem*> GetObjectsWithTag(const QString& tag) const = 0;
    virtual void AddObject(const QString& tag, QQuickItem* object) = 0;
    virtual void RemoveObject(const QString& tag, QQuickItem* object) = 0;

    Event<> OnTaggedObjectsChange;
};

}  // namespace vellmoor
