#pragma once

#include "platform/animation/tween.h"
#include "ui/kit/scroll_view.h"

namespace vellmoor {

namespace ScrollviewExtensions {

// The smallest box around `source` in the coordinates of `target`; empty without a source.
QRectF TransformBoundsTo(const QQuickItem* source, const QQuickItem* target);
// As a share of the whole way that the view scrolls along x (axis 0) or y (axis 1); 0 if it does not.
float NormalizeScrollDistance(const ScrollView& view, int axis, float distance);
// Scrolls a column until the target lies half its height below the top. A positive offset stops short of that.
Tween ScrollToTarget(ScrollView& view, const QQuickItem* target, float delay, float normalizedScrollOffset = 0);

}  // namespace ScrollviewExtensions

// Puts a scroll view back to its start shortly after it first appears.
class ScrollViewResetter : public View {
    Q_OBJECT

public:
    VIEW_REF(ScrollView, scrollView)
    VIEW_VALUE(float, delay, 0.2F)

protected:
    void OnStart() override { Start(ResetAfterDelay()); }

private:
    Routine ResetAfterDelay();
};

}  // namespace vellmoor
