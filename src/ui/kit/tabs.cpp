/*
 * Links the row's buttons to tab numbers as the view is created; a tap updates the current tab
 * before OnSelected is raised.
 */
#include "ui/kit/tabs.h"

#include "ui/kit/button.h"

namespace vellmoor {

void Tabs::SetCurrent(int index) {
    if (std::exchange(current_, index) != index) Q_EMIT currentChanged();
}

void Tabs::OnCreate() {
    int count = 0;
    for (QQuickItem* child : buttonRow->childItems()) {
        auto* button = qobject_cast<Button*>(child);
        if (!button) continue;
        // Only Buttons use up a number: Button, spacer, Button become 0 and 1.
        button->OnClick.Subscribe(this, [this, index = count++] {
            if (index == current_) return;
            SetCurrent(index);
            OnSelected(index);
        });
    }
}

REGISTER_QML_TYPES(Tabs);

}  // namespace vellmoor
