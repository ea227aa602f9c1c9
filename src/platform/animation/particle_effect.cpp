/*
 * Creates a `Particles` item for one burst, starts it and destroys it after a fixed time; under
 * the software renderer it creates nothing.
 */
#include "platform/animation/particle_effect.h"

#include <QSGRendererInterface>

#include "platform/scene/placement.h"
#include "platform/scene/stage.h"

namespace vellmoor {

bool ParticleEffect::IsSupported() {
    return Stage::Window().rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
}

void ParticleEffect::BurstAt(QQuickItem* parent, QPointF world, const QString& kind, const QColor& color) {
    if (!IsSupported()) return;
    const auto effect = Instantiate<ParticleEffect>("Particles", parent);
    effect->kind_ = kind;
    effect->color_ = color;
    // Both fields are written directly, so this one signal tells QML of the new kind and colour
    // before the burst is requested.
    Q_EMIT effect->lookChanged();
    SetWorldPosition(effect.get(), world);
    effect->Start(effect->BurstAndVanish());
}

Routine ParticleEffect::BurstAndVanish() {
    constexpr double kLongestLife = 3.5;
    Burst();
    co_await RealSeconds(kLongestLife);
    Destroy(this);
}

REGISTER_QML_TYPES(ParticleEffect);

}  // namespace vellmoor
