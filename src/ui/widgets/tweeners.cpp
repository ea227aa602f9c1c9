/*
 * Drives scale, position, opacity, picture offset and dissolve effects. Some effects start on a
 * call or when the view is enabled, and stop their running tweens before they start new ones. The
 * flicker and the scrolling picture work from OnUpdate instead, the first by starting a tween
 * whenever none is active, the second straight from the clock.
 */
#include "ui/widgets/tweeners.h"

#include "core/tools/rng.h"
#include "platform/async/time.h"
#include "platform/scene/placement.h"

namespace vellmoor {
namespace {

float Between(QPointF minMax) {
    return Rng::Independent().Range(static_cast<float>(minMax.x()), static_cast<float>(minMax.y()));
}

}  // namespace

void ObjectsHiderTweener::Change(bool show, bool animate) {
    // The first call always gets through, since nothing is stored yet. A repeat of the same state
    // is dropped, even if `animate` differs.
    if (std::exchange(isShowing_, show) == show) return;
    TryKillTweens();
    for (QQuickItem* target : targets) {
        // Keeps the scale from the first time a target is met. Later the target may be at
        // hiddenScale or part of the way there, which must not become its resting scale.
        const double rest = originalScales_.try_emplace(target, target->scale()).first->second;
        target->setScale(show && animate ? hiddenScale : rest);
        // An animated hide leaves the target visible until its tween completes, or the shrinking
        // would not be seen.
        if (show || !animate) target->setVisible(show);
        if (!animate) continue;
        const Tween tween = tweenManager_.DoScale(target, show ? rest : hiddenScale, duration).SetEase(ease);
        if (!show) tween.OnComplete([target] { target->setVisible(false); });
    }
}

void PositionTweener::TweenAnchorPosition(float duration) {
    TryKillTweens();
    for (QQuickItem* subject : tweenSubjects) {
        tweens_.DoMove(subject, WorldPosition(targetPosition), duration).SetEase(static_cast<Ease>(ease));
    }
}

void CanvasGroupAlphaRandomizer::OnUpdate() {
    if (tween_.IsActive()) return;
    const float alpha = Between(alphaMinMax);
    tween_ = Tweens::Fade(canvasGroup, alpha, Between(timeMinMax)).SetEase(static_cast<Ease>(ease));
}

void UIMaterialOffsetAnimator::OnUpdate() {
    const QPointF offset = scrollSpeed * Time::Now();
    // x stays above -1 and up to 0 widths, y from -1 to below 0 heights, so the two by two copies
    // always cover the item. An offset of 0.25 on both axes gives -0.25 widths and -0.75 heights.
    image->setX((std::floor(offset.x()) - offset.x()) * width());
    image->setY((offset.y() - std::floor(offset.y()) - 1) * height());
}

void DissolveComponent::OnEnable() {
    tweenManager_.StopAllTweens();
    level_ = 1;
    edges_ = 0;
    // The fields were written directly, so the signal has to be sent by hand.
    Q_EMIT changed();
    tweenManager_.Sequence()
        .Append(Tweens::Property(this, "level", 0, firstHalfLevel))
        .Append(Tweens::Property(this, "level", 1, secondHalfLevel))
        .Join(Tweens::Property(this, "edges", 1, secondHalfLevel * 0.5F));
}

REGISTER_QML_TYPES(PositionTweener, CanvasGroupAlphaRandomizer, UIMaterialOffsetAnimator, DissolveComponent);

}  // namespace vellmoor
