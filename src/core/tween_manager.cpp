#include "core/tween_manager.h"

namespace vellmoor {
namespace {

template <class T>
T Listed(std::vector<Tween>& list, T tween) {
    std::erase_if(list, [](const Tween& listed) { return !listed.IsActive(); });
    if (tween) list.push_back(tween);
    return tween;
}

}  // namespace

Sequence TweenManager::Sequence() {
    return Listed(activeSequences_, Tweens::NewSequence());
}

Tween TweenManager::DoValue(QQuickItem* slider, float to, double duration, bool snapping) {
    const auto get = [slider] { return slider->property("value").toFloat(); };
    const auto set = [=](float value) { slider->setProperty("value", snapping ? std::round(value) : value); };
    return To(get, set, to, duration).SetLink(slider);
}

Tween TweenManager::To(std::function<float()> get, std::function<void(float)> set, float to, double duration) {
    return Listed(activeFloatTweens_, Tweens::To(std::move(get), std::move(set), to, duration));
}

Tween TweenManager::DoRotate(QQuickItem* item, double degrees, double duration, RotateMode mode) {
    return Add(Tweens::Rotate(item, degrees, duration, mode));
}

Tween TweenManager::DoPath(QQuickItem* item, std::vector<QPointF> points, double duration) {
    return Add(Tweens::Path(item, std::move(points), duration));
}

Tween TweenManager::Add(Tween tween) {
    return Listed(activeTweens_, std::move(tween));
}

void TweenManager::StopAllTweens() {
    for (std::vector<Tween>* list : {&activeTweens_, &activeSequences_, &activeFloatTweens_}) {
        for (const Tween& tween : std::exchange(*list, {})) tween.Kill();
    }
}

}  // namespace vellmoor
