/*
 * Measures and moves the offset of a scroll view. ScrollToTarget maps the target into the view
 * through TransformBoundsTo and returns a tween that writes the offset. The resetter does without
 * a tween and sets the offset to 0 after its delay.
 */
#include "ui/widgets/scrolling.h"

#include "platform/scene/stage.h"

namespace vellmoor {

QRectF ScrollviewExtensions::TransformBoundsTo(const QQuickItem* source, const QQuickItem* target) {
    return source ? source->mapRectToItem(target, source->boundingRect()) : QRectF();
}

float ScrollviewExtensions::NormalizeScrollDistance(const ScrollView& view, int axis, float distance) {
    if (axis < 0 || axis > 2) throw Error("Invalid Vector3 index!");
    // Axis 2 passes the check above but always gives 0. The test of MaxOffset also keeps the
    // division below from dividing by zero.
    const bool scrolls = axis == (view.property("horizontal").toBool() ? 0 : 1) && view.MaxOffset() > 0;
    return scrolls ? distance / static_cast<float>(view.MaxOffset()) : 0;
}

Tween ScrollviewExtensions::ScrollToTarget(ScrollView& view, const QQuickItem* target, float delay,
                                           float normalizedScrollOffset) {
    Stage::UpdateLayout();
    const qreal distance = TransformBoundsTo(target, &view).center().y() - target->height();
    // With the offset at 50 and a target 100 high centred at 400, this gives 350: the centre moves
    // up by 300 to 100, and the top edge to 50.
    const qreal end = view.Offset() + distance - normalizedScrollOffset * view.MaxOffset();
    return Tweens::Value(&view, view.Offset(), std::clamp(end, 0.0, view.MaxOffset()), delay,
                         [&view](double offset) { view.SetOffset(offset); });
}

Routine ScrollViewResetter::ResetAfterDelay() {
    co_await Seconds(delay);
    scrollView->SetOffset(0);
}

REGISTER_QML_TYPES(ScrollViewResetter);

}  // namespace vellmoor
