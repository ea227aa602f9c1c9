#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/view.h"

namespace vellmoor {

// A row of pages as wide as the view, scrolled sideways by drag and settling on whole pages. In QML it is
// `PagedScroll`; its pages are the shown children of `pages`.
class PagedScrollView : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, flickable)
    VIEW_REF(QQuickItem, pages)

    // With the page that it settled on.
    Event<int> OnPageChanged;

    int CurrentPage() const { return currentPage_; }
    int PageCount() const;
    // Clamped to the pages there are; slides there unless `immediately`.
    void ChangePage(int page, bool immediately = false);

private:
    void OnUpdate() override;
    qreal PageWidth() const;

    int currentPage_ = 0;
    bool wasDragging_ = false;
    qreal dragStart_ = 0;
    Tween slide_;
};

}  // namespace vellmoor
