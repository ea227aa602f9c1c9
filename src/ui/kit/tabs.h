#pragma once

#include "platform/scene/view.h"

namespace vellmoor {

// One choice out of several. TabBar gives it a look.
class Tabs : public View {
    Q_OBJECT
    Q_PROPERTY(int current READ Current WRITE SetCurrent NOTIFY currentChanged)

public:
    using View::View;

    // Holds one Button for each tab, in order.
    VIEW_REF(QQuickItem, buttonRow)

    // Raised when the player picks another tab, not by SetCurrent.
    Event<int> OnSelected;

    int Current() const { return current_; }
    void SetCurrent(int index);

Q_SIGNALS:
    void currentChanged();

protected:
    void OnCreate() override;

private:
    int current_ = 0;
};

}  // namespace vellmoor
