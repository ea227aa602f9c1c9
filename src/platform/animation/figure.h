#pragma once

#include "platform/animation/animated_view.h"
#include "platform/animation/rig.h"

namespace vellmoor {

// A cut-out figure, moved by the clips of its body plan. It stands with its feet on the middle of the item's bottom
// edge, `zoom` times its drawn size, which is also the item's implicit size; with `fit` it fills the item instead.
//     Figure { source: "run/events/merchant"; anchors.bottom: rug.verticalCenter }
class Figure : public StatePlayer {
    Q_OBJECT
    Q_PROPERTY(QString source READ Source WRITE SetSource)
    Q_PROPERTY(QString skin READ Skin WRITE SetSkin)
    Q_PROPERTY(QString restingClip READ RestingClip WRITE SetRestingClip)
    Q_PROPERTY(QColor tint MEMBER tint_ WRITE SetTint)
    // The colours, besides the flash, that its tint may take. Without shaders every part of every skin is drawn in each
    // as soon as the figure is first drawn, so that no later frame has to. A tint that fades keeps its colour and
    // changes its alpha.
    Q_PROPERTY(QVariantList washes MEMBER washes_)
    Q_PROPERTY(double zoom MEMBER zoom_ WRITE SetZoom)

public:
    VIEW_VALUE(bool, fit, false)
    VIEW_VALUE(bool, mirrored, false)

    explicit Figure(QQuickItem* parent = nullptr);

    // Draws a figure's parts ahead of time, and without shaders their flash. Does nothing while the window is hidden.
    static void Preload(const QString& address, double zoom = 1);

    // "archive/name". A figure that cannot be read is reported, and nothing is drawn.
    const QString& Source() const { return source_; }
    void SetSource(const QString& address);
    const QString& Skin() const { return skin_; }
    void SetSkin(const QString& skin) { skin_ = skin; }
    // The clip that it loops from the start and after Perform: "idle" unless set.
    const QString& RestingClip() const { return restingClip_; }
    void SetRestingClip(const QString& clip);
    // A colour laid over the figure; its alpha is the strength.
    void SetTint(const QColor& tint) { tint_ = tint; }
    void SetZoom(double zoom);

    // Without `loop` the clip holds its last frame. An unknown clip is logged and changes nothing.
    Q_INVOKABLE void Play(const QString& clip, bool loop = false);
    Task<> PlayAndWait(const QString& clip);
    // Plays a clip once and returns to the resting clip.
    Q_INVOKABLE void Perform(const QString& clip);
    // Lights it up for a moment, as the clip "damage" does.
    Q_INVOKABLE void Flash() { flashedAt_ = age_; }

    bool HasClip(const QString& clip) const { return rig_ && rig_->Find(clip); }
    // What the figure covers at rest, in the item's coordinates.
    QRectF Bounds() const;

protected:
    void Animate(double seconds) override;
    bool IsInMotion() const override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    // A clip on its way out.
    struct Fading {
        const Rig::Clip* clip = nullptr;
        double time = 0;
        bool loops = false;
    };

    QTransform ToItem() const;
    Rig::Pose CurrentPose() const;
    double ClipTime() const { return Loops() ? time_ + phase_ : time_; }

    QString source_;
    QString skin_ = "calm";
    QString restingClip_ = "idle";
    QColor tint_ = Qt::transparent;
    QVariantList washes_;
    double zoom_ = 1;

    Ref<const Rig> rig_;
    const Rig::Clip* playing_ = nullptr;
    Fading previous_;
    bool returnsToRest_ = false;
    double age_ = 0;
    double flashedAt_ = -1;
    // Keeps figures of one kind from breathing and blinking in step.
    double phase_;
};

}  // namespace vellmoor
