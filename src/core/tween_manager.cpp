/*
 * Starts tweens through Tweens and passes each handle to Add, which keeps the running ones in a
 * list. StopAllTweens empties that list and kills what was in it.
 */
#include "core/tween_manager.h"

namespace vellmoor {

Sequence TweenManager::Sequence() {
    vellmoor::Sequence sequence = Tweens::NewSequence();
    Add(sequence);
    return sequence;
}

Tween TweenManager::DoValue(QQuickItem* slider, float to, double duration, bool snapping) {
    const auto get = [slider] { return slider->property("value").toFloat(); };
    // With snapping, each step is rounded before it is written: 2.4 becomes 2, and 2.5 becomes 3.
    const auto set = [=](float value) { slider->setProperty("value", snapping ? std::round(value) : value); };
    return To(get, set, to, duration).SetLink(slider);
}

Tween TweenManager::To(std::function<float()> get, std::function<void(float)> set, float to, double duration) {
    return Add(Tweens::To(std::move(get), std::move(set), to, duration));
}

Tween TweenManager::DoRotate(QQuickItem* item, double degrees, double duration, RotateMode mode) {
    return Add(Tweens::Rotate(item, degrees, duration, mode));
}

Tween TweenManager::DoPath(QQuickItem* item, std::vector<QPointF> points, double duration) {
    return Add(Tweens::Path(item, std::move(points), duration));
}

Tween TweenManager::Add(Tween tween) {
    // Finished tweens leave the list here, whenever another is added; an empty handle is returned
    // but not listed.
    std::erase_if(active_, [](const Tween& listed) { return !listed.IsActive(); });
    if (tween) active_.push_back(tween);
    return tween;
}

void TweenManager::StopAllTweens() {
    // The list is emptied before the first kill, so a tween added meanwhile does not disturb the
    // one being walked.
    for (const Tween& tween : std::exchange(active_, {})) tween.Kill();
}

}  // namespace vellmoor
