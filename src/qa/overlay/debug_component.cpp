/*
 * Destroys debug-only items at their creation, and keeps one shared list of weak pointers to the
 * items that screenshots must not show; HideForCapture returns what it hid, which ShowAfterCapture
 * needs to undo exactly that.
 */
#include "qa/overlay/debug_component.h"

namespace vellmoor {
namespace {

std::vector<QPointer<QQuickItem>>& Marked() {
    static std::vector<QPointer<QQuickItem>> marked;
    return marked;
}

}  // namespace

void DebugComponent::MarkForCapture(QQuickItem* item) {
    // Dropping the destroyed items at each mark keeps the list from growing as items come and go.
    std::erase_if(Marked(), [](const QPointer<QQuickItem>& marked) { return vellmoor::IsDestroyed(marked.data()); });
    if (item && std::ranges::none_of(Marked(), [&](const auto& marked) { return marked.data() == item; }))
        Marked().emplace_back(item);
}

std::vector<QPointer<QQuickItem>> DebugComponent::HideForCapture() {
    std::vector<QPointer<QQuickItem>> hidden;
    for (const QPointer<QQuickItem>& item : Marked()) {
        // An item hidden already is left out, or ShowAfterCapture would make it appear.
        if (vellmoor::IsDestroyed(item.data()) || !item->isVisible()) continue;
        item->setVisible(false);
        hidden.push_back(item);
    }
    return hidden;
}

void DebugComponent::ShowAfterCapture(const std::vector<QPointer<QQuickItem>>& hidden) {
    for (const QPointer<QQuickItem>& item : hidden) {
        if (!vellmoor::IsDestroyed(item.data())) item->setVisible(true);
    }
}

void DebugComponent::OnCreate() {
    Destroy(parentItem() ? parentItem() : this);
}

REGISTER_QML_TYPES(DebugComponent);

}  // namespace vellmoor
