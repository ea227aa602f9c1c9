#pragma once

#include <QPointer>

#include "platform/animation/tween.h"
#include "platform/assets/picture.h"
#include "platform/scene/view.h"

namespace vellmoor {

// A picture that flies to a holder and makes it flinch.
class FlyingIconGraphics : public View {
    Q_OBJECT

public:
    using Target = QPointer<QQuickItem>;

    VIEW_REF(Picture, currencyImage)
    VIEW_VALUE(float, moveDuration, 0.45F)
    VIEW_VALUE(int, moveEase, Ease::InCubic)
    VIEW_VALUE(float, delayAfterAnimation, 1)

    // An empty address keeps the authored picture.
    void SetIconSprite(const QString& sprite);

protected:
    static Routine Shake(Target target);
};

// One token of a fly-in: it bursts out, waits, flies to the holder and shrinks away. In QML it is `CurrencyToken`.
class CurrencyTokenGraphics : public FlyingIconGraphics {
    Q_OBJECT

public:
    VIEW_VALUE(float, spawnDuration, 0.25F)
    VIEW_VALUE(float, maxSpreadDistanceOnSpawn, 75)
    VIEW_VALUE(float, beforeMoveWait, 0.3F)
    VIEW_VALUE(float, scaleGainDuringMove, 1.2F)
    VIEW_VALUE(float, fadeDuration, 0.12F)

    // Destroys the token at the end.
    Routine AnimateToHolder(Target target, std::function<void()> onArrive = {});

protected:
    virtual Tween Move(QPointF to);
};

// A token that spins along a curve of its own.
class CurrencyGemGraphics : public CurrencyTokenGraphics {
    Q_OBJECT

public:
    VIEW_VALUE(QPointF, moveRotationRange, QPointF(-360, 360))

private:
    Tween Move(QPointF to) override;
};

// The icon of a feature that has just been unlocked, on its way to where the feature lives.
class MovableFeatureIconGraphics : public FlyingIconGraphics {
    Q_OBJECT

public:
    // Destroys the icon at the end.
    Routine AnimateToHolder(Target target);
};

}  // namespace vellmoor
