#pragma once

#include "platform/animation/animated_view.h"
#include "platform/animation/drawing.h"

namespace vellmoor {

// Layered scenery in gentle motion, scaled to cover the item. In QML it is `Backdrop`, which adds the particles. A
// still one, for a screen that covers nearly all of it, keeps its layers where they begin and has no particles, so that
// the screen over it is drawn again only when something on it changes.
class BackdropView : public AnimatedView {
    Q_OBJECT
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(bool still READ IsStill WRITE SetStill NOTIFY sourceChanged)
    Q_PROPERTY(QString particleKind READ ParticleKind NOTIFY sourceChanged)

public:
    explicit BackdropView(QQuickItem* parent = nullptr);

    // Draws a backdrop's layers ahead of its first appearance. Does nothing while the window is hidden.
    static void Preload(const QString& address);
    // Reads a backdrop, and throws if it is none or names a motion that does not exist.
    static Ref<const Drawing> Load(const QString& address);

    // "archive/name". A backdrop that cannot be read is reported, and nothing is drawn.
    const QString& Source() const { return source_; }
    void SetSource(const QString& address);
    bool IsStill() const { return isStill_; }
    void SetStill(bool isStill);
    QString ParticleKind() const { return drawing_ && !isStill_ ? drawing_->data.value("particles") : QString(); }

Q_SIGNALS:
    void sourceChanged();

protected:
    void Animate(double seconds) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    QString source_;
    Ref<const Drawing> drawing_;
    double time_ = 0;
    bool isStill_ = false;
    bool isWatchingSize_ = false;
};

}  // namespace vellmoor
