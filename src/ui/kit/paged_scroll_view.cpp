/*
 * Watches the flickable each update for the start and end of a drag, then slides to a whole page.
 * The drag and direct calls both end in ChangePage, which clamps the page, replaces any running
 * movement and raises OnPageChanged if the page differs. The event comes as the slide starts, not
 * when it arrives.
 */
#include "ui/kit/paged_scroll_view.h"

#include <private/qquickflickable_p.h>

#include "platform/scene/stage.h"

namespace vellmoor {
namespace {

// A drag past this share of a page turns it.
constexpr qreal kTurnShare = 0.15;
constexpr double kSlideSeconds = 0.25;

}  // namespace

int PagedScrollView::PageCount() const {
    const auto children = pages->childItems();
    // A Repeater that makes the pages sits among them, and is no page.
    return static_cast<int>(std::ranges::count_if(
        children, [](const QQuickItem* page) { return page->isVisible() && !page->inherits("QQuickRepeater"); }));
}

qreal PagedScrollView::PageWidth() const {
    return std::max<qreal>(1, flickable->width());
}

void PagedScrollView::ChangePage(int page, bool immediately) {
    Stage::UpdateLayout();
    auto& flick = *static_cast<QQuickFlickable*>(flickable);
    // Without pages this gives page 0.
    page = std::clamp(page, 0, std::max(0, PageCount() - 1));
    flick.cancelFlick();
    slide_.Kill();
    const qreal target = page * PageWidth();
    if (immediately) {
        flick.setContentX(target);
    } else {
        slide_ = Tweens::Property(flickable, "contentX", target, kSlideSeconds).SetEase(Ease::OutCubic);
    }
    if (std::exchange(currentPage_, page) != page) OnPageChanged(page);
}

void PagedScrollView::OnUpdate() {
    auto& flick = *static_cast<QQuickFlickable*>(flickable);
    const bool isDragging = flick.isDragging();
    if (isDragging && !wasDragging_) {
        slide_.Kill();
        // Measured from the current page's resting place, not from contentX, since the drag may
        // have caught a slide midway.
        dragStart_ = currentPage_ * PageWidth();
    } else if (!isDragging && wasDragging_) {
        const qreal moved = flick.contentX() - dragStart_;
        // With pages 400 wide the threshold is 60: from page 2, at 800, letting go at 861 turns to
        // page 3, while 850 slides back to page 2.
        const int step = moved > kTurnShare * PageWidth() ? 1 : moved < -kTurnShare * PageWidth() ? -1 : 0;
        ChangePage(currentPage_ + step);
    }
    wasDragging_ = isDragging;
}

REGISTER_QML_TYPES(PagedScrollView);

}  // namespace vellmoor
