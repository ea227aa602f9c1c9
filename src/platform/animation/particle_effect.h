#pragma once

#include "platform/scene/view.h"

namespace vellmoor {

// Decoration that nothing waits on, absent under the software renderer. In QML it is `Particles`, whose file lists the
// kinds: ambient ones fill the item by themselves, bursts fly from its centre on Burst.
class ParticleEffect : public View {
    Q_OBJECT
    Q_PROPERTY(QString kind MEMBER kind_ NOTIFY lookChanged)
    // Replaces the kind's own colour, unless it is transparent.
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)

public:
    // Whether the renderer can draw particles and shaders.
    static bool IsSupported();
    // A burst of "sparks", "confetti" or "puffs" at a world position, which clears itself away.
    static void BurstAt(QQuickItem* parent, QPointF world, const QString& kind, const QColor& color = Qt::transparent);

    Q_INVOKABLE void Burst() { Q_EMIT burstRequested(); }

Q_SIGNALS:
    void lookChanged();
    void burstRequested();

private:
    Routine BurstAndVanish();

    QString kind_;
    QColor color_ = Qt::transparent;
};

}  // namespace vellmoor
