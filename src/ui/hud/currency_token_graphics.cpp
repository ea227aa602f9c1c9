/*
 * Runs the flights of icons that travel to a holder, squeeze it and destroy themselves. A token
 * spreads out, waits, flies, reports its arrival and shrinks; a gem replaces only the Move step,
 * and a feature icon flies straight to its place. Clean-up sits in scope guards, so it happens on
 * every way out of a coroutine, the destruction of its frame included. The target is a QPointer
 * that can turn null during a wait, so it is tested again before use.
 */
#include "ui/hud/currency_token_graphics.h"

#include <QScopeGuard>

#include "core/tools/rng.h"
#include "platform/animation/distortion.h"
#include "platform/scene/placement.h"

namespace vellmoor {
namespace {

Ease RandomGemEase() {
    constexpr std::array kPool{Ease::InQuad, Ease::InCubic, Ease::InBack, Ease::InOutSine};
    return kPool[Rng::Independent().Range(0, static_cast<int>(kPool.size()))];
}

double Between(double min, double max) {
    return Rng::Independent().Range(static_cast<float>(min), static_cast<float>(max));
}

}  // namespace

void FlyingIconGraphics::SetIconSprite(const QString& sprite) {
    if (!sprite.isEmpty()) currencyImage->SetSource(sprite);
}

Routine FlyingIconGraphics::Shake(Target target) {
    const Tween squash = Tweens::ScaleX(target, 0.95, 0.1);
    // Also when the flight is cut short: the holder may well outlast it.
    const auto restore = qScopeGuard([&] {
        // Killed before the reset, or a tween still running would write over the 1.
        squash.Kill();
        if (!vellmoor::IsDestroyed(target)) Distortion::Of(target).SetScaleX(1);
    });
    co_await UntilEnded(squash);
}

Routine CurrencyTokenGraphics::AnimateToHolder(Target target, std::function<void()> onArrive) {
    const auto vanish = qScopeGuard([this] { Destroy(this); });
    const double spread = maxSpreadDistanceOnSpawn;
    // Each axis is drawn on its own, so tokens scatter over a square: with 75, x and y each shift
    // by -75 to 75.
    const QPointF offset{Between(-spread, spread), Between(-spread, spread)};
    setScale(0);
    // Not awaited: it runs beside the move below, which lasts just as long.
    Tweens::Scale(this, 1, spawnDuration).SetEase(Ease::OutBack);
    co_await Tweens::LocalMove(this, position() + offset, spawnDuration);
    co_await Seconds(beforeMoveWait);

    // If the holder is gone, the flight and the squeeze are skipped, but onArrive is still called,
    // so the token's share is not lost.
    if (!vellmoor::IsDestroyed(target)) {
        // Two loops of half the time, there and back: with 0.45 s the token grows to 1.2 in 0.225
        // s and is back at 1 as it lands.
        Tweens::Scale(this, scaleGainDuringMove, moveDuration / 2).SetLoops(2, LoopType::Yoyo);
        co_await Move(WorldPosition(target));
        co_await Shake(target);
    }
    if (onArrive) onArrive();
    co_await Tweens::Scale(this, 0, fadeDuration);
    co_await Seconds(delayAfterAnimation);
}

Tween CurrencyTokenGraphics::Move(QPointF to) {
    return Tweens::Move(this, to, moveDuration).SetEase(static_cast<Ease>(moveEase));
}

Tween CurrencyGemGraphics::Move(QPointF to) {
    const double angle = Between(moveRotationRange.x(), moveRotationRange.y());
    Tweens::Rotate(this, angle, moveDuration, RotateMode::FastBeyond360);
    // Each axis draws its own easing, which bends the path into a curve. All three tweens last
    // moveDuration, so awaiting the returned one covers the others.
    Tweens::MoveY(this, to.y(), moveDuration).SetEase(RandomGemEase());
    return Tweens::MoveX(this, to.x(), moveDuration).SetEase(RandomGemEase());
}

Routine MovableFeatureIconGraphics::AnimateToHolder(Target target) {
    const auto vanish = qScopeGuard([this] { Destroy(this); });
    co_await EndOfFrame();
    if (vellmoor::IsDestroyed(target)) co_return;
    co_await Tweens::Move(this, WorldPosition(target), moveDuration).SetEase(static_cast<Ease>(moveEase));
    if (vellmoor::IsDestroyed(target)) co_return;
    // The holder stays squeezed, under the icon, until the spawner gives it back its size.
    const Tween squash = Tweens::ScaleX(target, 0.95, 0.1);
    const auto stop = qScopeGuard([&] { squash.Kill(); });
    co_await UntilEnded(squash);
    // The icon is destroyed only after this wait, so it covers the squeezed holder until then.
    co_await Seconds(delayAfterAnimation);
}

REGISTER_QML_TYPES(CurrencyTokenGraphics, CurrencyGemGraphics, MovableFeatureIconGraphics);

}  // namespace vellmoor
