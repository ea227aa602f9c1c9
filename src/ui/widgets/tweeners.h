#pragma once

#include "core/tween_manager.h"
#include "platform/scene/view.h"

namespace vellmoor {

// Pops a set of items in and out by their scale. A screen holds one as a member and fills `targets`.
class ObjectsHiderTweener {
public:
    void Show(bool animate) { Change(true, animate); }
    void Hide(bool animate) { Change(false, animate); }
    void TryKillTweens() { tweenManager_.StopAllTweens(); }

    std::vector<QQuickItem*> targets;
    float duration = 0.3F;
    Ease ease = Ease::InCubic;
    double hiddenScale = 0;

private:
    void Change(bool show, bool animate);

    std::optional<bool> isShowing_;
    std::map<QQuickItem*, double> originalScales_;
    TweenManager tweenManager_;
};

// Moves its subjects to where `targetPosition` is.
class PositionTweener : public View {
    Q_OBJECT

public:
    VIEW_LIST(QQuickItem, tweenSubjects)
    VIEW_REF(QQuickItem, targetPosition)
    VIEW_VALUE(float, defaultDuration, 1)
    VIEW_VALUE(int, ease, Ease::OutQuad)

    Q_INVOKABLE void TweenAnchorPosition(float duration);
    Q_INVOKABLE void TweenAnchorPositionDefaultDuration() { TweenAnchorPosition(defaultDuration); }
    Q_INVOKABLE void TryKillTweens() { tweens_.StopAllTweens(); }

private:
    TweenManager tweens_;
};

// Makes an item flicker: from one random opacity to the next, each in a random time. A pair is Qt.point(min, max).
class CanvasGroupAlphaRandomizer : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, canvasGroup)
    VIEW_VALUE(QPointF, timeMinMax, QPointF(0.1, 0.4))
    VIEW_VALUE(QPointF, alphaMinMax, QPointF(0.5, 1))
    VIEW_VALUE(int, ease, Ease::InOutSine)

protected:
    void OnUpdate() override;
    void OnDestroy() override { tween_.Kill(); }

private:
    Tween tween_;
};

// Scrolls a repeating picture, by `scrollSpeed` of its size a second. In QML it is `ScrollingPicture`.
class UIMaterialOffsetAnimator : public View {
    Q_OBJECT

public:
    // Two by two copies of the picture, each as large as this item.
    VIEW_REF(QQuickItem, image)
    VIEW_VALUE(QPointF, scrollSpeed, QPointF(0.1, 0.1))

protected:
    void OnUpdate() override;
};

// Dissolves its children away and back, with a glowing edge, each time it is shown. In QML it is `Dissolve`.
class DissolveComponent : public View {
    Q_OBJECT
    // How much is shown, and how strongly the edge glows.
    Q_PROPERTY(float level MEMBER level_ NOTIFY changed)
    Q_PROPERTY(float edges MEMBER edges_ NOTIFY changed)

public:
    VIEW_VALUE(float, firstHalfLevel, 0.5F)
    VIEW_VALUE(float, secondHalfLevel, 0.5F)

Q_SIGNALS:
    void changed();

protected:
    void OnEnable() override;

private:
    float level_ = 1;
    float edges_ = 0;
    TweenManager tweenManager_;
};

}  // namespace vellmoor
