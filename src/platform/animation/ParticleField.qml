import QtQuick
import QtQuick.Particles
import Vellmoor

// What draws one kind of `Particles`.
ParticleSystem {
    id: field

    property Particles effect
    readonly property var look: effect.kinds[effect.kind] ?? effect.kinds.dust

    paused: !visible

    Connections {
        target: field.effect
        function onBurstRequested() { emitter.burst(field.look.count ?? 0) }
    }

    ImageParticle {
        source: "qrc:/effects/" + field.look.image + ".svg"
        color: field.effect.color.a > 0 ? field.effect.color : field.look.color
        colorVariation: field.look.hues ?? 0
        rotationVariation: field.look.spin ? 180 : 0
        rotationVelocityVariation: field.look.spin ?? 0
    }

    Emitter {
        id: emitter
        x: field.look.rate ? 0 : field.width / 2
        y: field.look.rate ? 0 : field.height / 2
        width: field.look.rate ? field.width : 1
        height: field.look.rate ? field.height * (field.look.top ?? 1) : 1
        enabled: field.look.rate > 0
        emitRate: field.look.rate ?? 1
        maximumEmitted: field.look.count ? 3 * field.look.count : -1
        startTime: field.look.rate ? lifeSpan : 0
        lifeSpan: field.look.life * 1000
        lifeSpanVariation: lifeSpan / 4
        size: field.look.size
        endSize: field.look.endSize ?? -1
        sizeVariation: size / 3
        velocity: AngleDirection {
            angle: field.look.angle ?? 0
            angleVariation: field.look.spread ?? 0
            magnitude: field.look.speed
            magnitudeVariation: field.look.speed / 2
        }
        acceleration: PointDirection { y: field.look.gravity ?? 0 }
    }

    Wander {
        enabled: field.look.wander > 0
        xVariance: field.look.wander ?? 0
        yVariance: xVariance / 2
        pace: xVariance * 2
    }
}
