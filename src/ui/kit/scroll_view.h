#pragma once

#include "platform/scene/view.h"

class QQuickFlickable;

namespace vellmoor {

// Content that scrolls by drag and by wheel. ScrollArea, ScrollList and ScrollGrid give it a look and a layout.
class ScrollView : public View {
    Q_OBJECT
    // The parent of the entries.
    Q_PROPERTY(QQuickItem* content MEMBER content NOTIFY contentChanged REQUIRED)
    Q_PROPERTY(bool horizontal MEMBER horizontal_ NOTIFY horizontalChanged)

public:
    using View::View;

    VIEW_REF(QQuickItem, flickable)
    QQuickItem* content = nullptr;

    template <class T = QQuickItem, class Template>
    Ref<T> Add(const Template& source) {
        return Instantiate<T>(source, content);
    }
    void Clear() { DestroyChildren(content); }

    // In pixels from the start.
    qreal Offset() const;
    qreal MaxOffset() const;
    void SetOffset(qreal offset);
    // Brings an entry as near to the middle as the list's ends allow.
    void ScrollTo(const QQuickItem* entry);
    bool IsMoving() const;
    void SetScrollable(bool scrollable);

Q_SIGNALS:
    void contentChanged();
    void horizontalChanged();

private:
    QQuickFlickable& Flickable() const;

    bool horizontal_ = false;
};

}  // namespace vellmoor
