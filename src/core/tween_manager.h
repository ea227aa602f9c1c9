#pragma once

#include "platform/animation/tween.h"

namespace vellmoor {

// The duration and easing of a tween that a view keeps as a setting, and what it is running with them.
struct TweenConfig {
    float duration = 0.2F;
    Ease ease = Ease::InOutCubic;
    Tween CurTween;
    Sequence CurSequence;
};

struct TransformTweenConfig : TweenConfig {
    QQuickItem* target = nullptr;
    QPointF referenceValue;
};

// A view's list of its running tweens, for a view that must stop them before it goes. Each function starts the tween
// of the same name in Tweens and lists it; nothing else is added. They are all killed when it goes.
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    ~TweenManager() { StopAllTweens(); }

    vellmoor::Sequence Sequence();
    // Tweens the `value` of a bar or slider; with `snapping`, in whole numbers.
    Tween DoValue(QQuickItem* slider, float to, double duration, bool snapping = false);
    Tween To(std::function<float()> get, std::function<void(float)> set, float to, double duration);

    // These start nothing, and give an empty handle, for a destroyed item.
    Tween DoMove(QQuickItem* item, QPointF world, double duration) { return Add(Tweens::Move(item, world, duration)); }
    Tween DoMoveX(QQuickItem* item, double x, double duration) { return Add(Tweens::MoveX(item, x, duration)); }
    Tween DoMoveY(QQuickItem* item, double y, double duration) { return Add(Tweens::MoveY(item, y, duration)); }
    Tween DoScale(QQuickItem* item, double scale, double duration) { return Add(Tweens::Scale(item, scale, duration)); }
    Tween DoRotate(QQuickItem* item, double degrees, double duration, RotateMode mode = RotateMode::Fast);
    Tween DoPath(QQuickItem* item, std::vector<QPointF> points, double duration);
    // A quick squash, which `Distortion::Of(item).SetScaleX(1)` undoes.
    Tween DoShake(QQuickItem* item, double duration) { return Add(Tweens::ScaleX(item, 0.95, duration)); }
    // Lists any other tween.
    Tween Add(Tween tween);

    // Kills without completing.
    void StopAllTweens();

private:
    std::vector<Tween> active_;
};

}  // namespace vellmoor
